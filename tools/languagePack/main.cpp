/*
 * Opens the window, puts the language pack viewer on the stage and runs the host; an `Error` on
 * the way gives exit status 1.
 */
#include <iostream>

#include "languagePack/LanguagePackViewer.h"
#include "platform/display/Stage.h"
#include "platform/host/WindowHost.h"

int main() {
    using namespace fuselo;
    try {
        WindowHost host({.title = "Fuselo 6 language pack", .folderName = "fuselo"});
        theStage().addChild(create<viewer::LanguagePackViewer>(perRun<LocalizationPack>()));
        host.run();
        return 0;
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
