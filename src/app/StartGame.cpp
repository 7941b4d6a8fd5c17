#include "app/StartGame.h"

#include <filesystem>

#include "app/Main.h"
#include "platform/art/ArtIndex.h"
#include "platform/art/Library.h"
#include "platform/core/Files.h"
#include "platform/core/Process.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/host/LoaderInfo.h"
#include "shell/Root.h"
#include "shell/Template/ClassRegistry.h"
#include "shell/localization/BrandingComponent.h"
#include "ui/UILoading.h"

namespace fuselo {
namespace {

constexpr int LOADING_SCREEN_FRAME = 2;
constexpr int GAME_FRAME = 3;

void showWindowIcon() {
    constexpr int SIDE_PIXELS = 128;
    Bitmap icon(SIDE_PIXELS, SIDE_PIXELS);
    icon.draw(theLibrary().createSymbol("windowIcon"));
    theHost().setWindowIcon(icon);
}

void readDrawings(const std::string& sheetName) {
    Sheet* sheet = theLibrary().index().sheet(sheetName);
    for (const std::string& id : sheet->ids()) {
        sheet->drawing(id);
    }
}

/// Has every drawing read and checked behind the loading screen, so that a damaged one is found at
/// once, and none holds up a match or adds to its memory later.
void queueArt() {
    LoaderInfo& loader = theLoaderInfo();
    loader.add(LOADING_SCREEN_FRAME, 0, [] { theLibrary().index().symbol("Art_Loading"); });
    loader.add(GAME_FRAME, 0, showWindowIcon);
    for (const std::string& path : findFiles(assetPath("art"), ".svg")) {
        loader.add(GAME_FRAME, std::filesystem::file_size(path),
                   [name = fileStem(path)] { readDrawings(name); });
    }
    // Parsing the files left many small blocks free all over the heap.
    loader.add(GAME_FRAME, 0, returnFreedMemory);
}

}  // namespace

void startGame() {
    ClassRegistry::add<UILoading>(Root::LOADING_CLASS_NAME);
    ClassRegistry::add<Main>(Root::GAME_CLASS_NAME);
    bindBrandingClasses();
    queueArt();
    theStage().addChild(create<Root>());
}

}  // namespace fuselo
