#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "foundation/GameModel.h"
#include "foundation/data/Cookie.h"
#include "platform/display/Clip.h"
#include "platform/storage/StoreValue.h"
#include "support/TemporaryFolder.h"

namespace fuselo {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The whole game at its main menu, worked only with the pointer and the keys. A path such as
/// "p1Score.scoreTf" names the topmost visible object of that name, and then its children.
class ScreenTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    void SetUp() override { restart(); }

    /// Quits, if the game runs, and starts it again on the same data folder.
    void restart();
    void launch();
    void waitFor(std::string_view screen);

    /// Null when nothing of that name shows.
    static Ref<DisplayObject> find(std::string_view path);
    static Ref<Clip> clip(std::string_view path);
    static int frame(std::string_view path) { return clip(path)->currentFrame(); }
    static std::string text(std::string_view path);

    /// The library names of what stands on the UI container, from the bottom up.
    static Names screens();
    static std::string topScreen() { return screens().back(); }

    /// Every text that shows, from the bottom up.
    static Names visibleTexts();

    void hover(std::string_view path);
    void click(std::string_view path);
    void clickAll(std::initializer_list<std::string_view> paths);
    void tap(int keyCode) { driver->tapKey(keyCode); }

    /// The sounds that have started since the last call.
    Names heard();

    /// What the analytics have been told in this run.
    static Names reports();

    /// What the store's file holds now, without the run being ended.
    static StoreValue onDisk(std::string_view storeName);
    static StoreValue saveDataOnDisk();

    /// From the main menu, pressing those buttons on the settings screen.
    void goToCharacterSelect(std::initializer_list<std::string_view> settings = {});

    /// Presses the button and waits until the level runs.
    void startLevel(std::string_view button = "startBtn");

    /// Each has the mode decide the level, and waits for the result screen.
    void winLevel();
    void loseLevel();

    static S_GameController& game();

    TemporaryFolder dataFolder;
    HeadlessOptions options{.dataFolder = dataFolder.path};
    std::unique_ptr<drive::Driver> driver;
    HeadlessHost* host = nullptr;
};

}  // namespace fuselo
