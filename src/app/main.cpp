/*
 * Runs the game in a window host and returns 0 when its loop ends, or prints the message of a
 * std::exception and returns 1.
 */
#include <iostream>

#include "app/StartGame.h"
#include "platform/core/Process.h"
#include "platform/host/WindowHost.h"

int main(int /*argumentCount*/, char** arguments) {
    fuselo::restartWithHugePages(arguments);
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
