/*
 * Plays the game without a window and reads back what a player would see, hear and leave on disk.
 * launch() has to run first, because it builds the driver and takes from it the host pointer that
 * the waits, hovers and sound checks use. Lookups by path go through find(), and the helpers that
 * need an object pass its answer through require(), so a missing one ends as a LookupError instead
 * of a null dereference.
 */
#include "ui/ScreenTest.h"

#include <filesystem>

#include "drive/Finder.h"
#include "engine/match/S_GameController.h"
#include "engine/match/gameMode/S_IGameMode.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/display/TextField.h"
#include "platform/input/Input.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StoreFormat.h"
#include "shell/vexaSystemTool/GoogleEvent.h"
#include "ui/UIManager.h"

namespace fuselo {

namespace {

template <class T>
Ref<T> require(const Ref<DisplayObject>& object, std::string_view path) {
    // The cast of a null pointer is null too, so a missing object and one of another kind raise
    // the same error.
    auto result = std::dynamic_pointer_cast<T>(object);
    if (!result) {
        throw LookupError(concat("nothing of that kind shows as '", path, "'"));
    }
    return result;
}

}  // namespace

void ScreenTest::launch() {
    // The old run is torn down before the new one is built; assigning make_unique alone would
    // construct the second driver while the first still lived.
    driver.reset();
    driver = std::make_unique<drive::Driver>(options);
    // Points into the driver, so a pointer or reference kept from before a launch() is dead after
    // it.
    host = &driver->host();
}

void ScreenTest::restart() {
    launch();
    waitFor("Art_UI_MainScreen");
}

void ScreenTest::waitFor(std::string_view screen) {
    // The emptiness test comes first because topScreen() takes back() of the list, which is
    // undefined for an empty one.
    if (!host->runUntil([&] { return !screens().empty() && topScreen() == screen; })) {
        throw Error(concat(screen, " never came"));
    }
}

Ref<DisplayObject> ScreenTest::find(std::string_view path) {
    const std::size_t dot = path.find('.');
    const std::string_view first = path.substr(0, dot);
    // For "p1Score.scoreTf" the search over what shows gets "p1Score", and that container then
    // resolves "scoreTf". Without a dot, first is the whole path.
    Ref<DisplayObject> found = share(drive::findShowing(first));
    if (!found || dot == std::string_view::npos) {
        return found;
    }
    return require<Container>(found, first)->find(path.substr(dot + 1));
}

Ref<Clip> ScreenTest::clip(std::string_view path) {
    return require<Clip>(find(path), path);
}

std::string ScreenTest::text(std::string_view path) {
    return require<TextField>(find(path), path)->text();
}

ScreenTest::Names ScreenTest::screens() {
    Names names;
    // Without a manager the list is empty, which waitFor() reads as not there yet.
    if (UIManager* manager = UIManager::instance()) {
        for (const auto& child : manager->uiContainer()->children()) {
            names.push_back(child->symbolName());
        }
    }
    return names;
}

ScreenTest::Names ScreenTest::visibleTexts() {
    Names texts;
    for (const DisplayObject* object : drive::findShowing([](const auto&) { return true; })) {
        if (const auto* field = dynamic_cast<const TextField*>(object)) {
            texts.push_back(field->text());
        }
    }
    return texts;
}

void ScreenTest::hover(std::string_view path) {
    theInput().pointerMove(drive::aimAt(*require<DisplayObject>(find(path), path)));
    host->runFrames(1);
}

void ScreenTest::click(std::string_view path) {
    driver->click(drive::aimAt(*require<DisplayObject>(find(path), path)));
}

void ScreenTest::clickAll(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        click(path);
    }
}

ScreenTest::Names ScreenTest::heard() {
    // Effects asked for during a turn start with the next frame, so one is run before the list is
    // taken.
    host->runFrames(1);
    return host->takePlayedSounds();
}

ScreenTest::Names ScreenTest::reports() {
    Names names;
    for (const auto& entry : GoogleEvent::instance().tracker()->entries()) {
        names.push_back(entry.action);
    }
    return names;
}

StoreValue ScreenTest::onDisk(std::string_view storeName) {
    const std::string path = theStorage().pathOf(storeName);
    // A store that has no file answers an empty value instead of a read error.
    return std::filesystem::exists(path) ? decodeStore(readFile(path)).data : StoreValue();
}

StoreValue ScreenTest::saveDataOnDisk() {
    return onDisk("VexaGames_fuselo_6_Fuselo_6_Avatar_0.05");
}

void ScreenTest::goToCharacterSelect(std::initializer_list<std::string_view> settings) {
    if (topScreen() == "Art_UI_MainScreen") {
        click("startGame");
    }
    click("confirm");
    clickAll(settings);
    click("confirm");
}

void ScreenTest::startLevel(std::string_view button) {
    click(button);
    waitFor("Art_UI_Interface");
}

void ScreenTest::winLevel() {
    // The result is forced on the mode, so no match has to be played out.
    game().modeController->win();
    waitFor("Art_UI_Level_Complete");
}

void ScreenTest::loseLevel() {
    game().modeController->lose();
    waitFor("Art_UI_Level_Complete");
}

S_GameController& ScreenTest::game() {
    return *UIManager::instance()->game();
}

}  // namespace fuselo
