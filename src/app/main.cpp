#include <iostream>

#include "app/StartGame.h"
#include "platform/host/WindowHost.h"

int main() {
    try {
        fuselo::WindowHost host({.title = "Fuselo 6", .folderName = "fuselo"});
        fuselo::startGame();
        host.run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "Fuselo 6: " << error.what() << '\n';
        return 1;
    }
}
