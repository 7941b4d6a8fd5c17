/*
 * Plays the game without a window, by sending input and stepping the host. A listener on the
 * stage's frames keeps the driver in step with the game: it sends the owed resize, hands a newly
 * started match to autoplay and clears away a match of the earlier engine whose map is gone.
 * Matches of the current engine are reached by clicking through the menus, while those of the
 * earlier engine are created directly. Both kinds check the choice before they touch the game, and
 * report failure by throwing.
 */
#include "drive/Driver.h"

#include <algorithm>

#include "app/StartGame.h"
#include "drive/Finder.h"
#include "engine/gameEngine/ai/Autoplay.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameModel.h"
#include "foundation/data/Cookie.h"
#include "foundation/data/Difficulty.h"
#include "foundation/data/GameMode.h"
#include "foundation/data/GameStage.h"
#include "legacy/gameengine/Game.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "ui/UIManager.h"
#include "ui/utils/KeyBindings.h"
#include "widgets/AbstractUI.h"
#include "widgets/SoundManger.h"

namespace fuselo::drive {

namespace {

constexpr int TAP_FRAMES = 2;

void requireOneOf(const std::string& value, const std::vector<std::string_view>& choices,
                  std::string_view kind) {
    if (std::ranges::find(choices, value) == choices.end()) {
        throw ArgumentError(concat("there is no ", kind, " '", value, "'"));
    }
}

void check(const MatchChoice& choice) {
    requireOneOf(choice.mode,
                 {GameMode::ARCADE_MODE, GameMode::KILL_MODE, GameMode::GREEN_ZONE,
                  GameMode::SOCCER_MODE, GameMode::BLOCK_HIT_MODE},
                 "mode");
    // The random arena is no member of the playable ones, so it is added as one more valid choice.
    std::vector<std::string_view> arenas(GameStage::PLAYABLE.begin(), GameStage::PLAYABLE.end());
    arenas.push_back(GameStage::RANDOM_STAGE);
    requireOneOf(choice.arena, arenas, "arena");
    requireOneOf(choice.difficulty, {Difficulty::EASY, Difficulty::NORMAL, Difficulty::HARD},
                 "difficulty");
    // Two players without enemies make 2 and pass. One player alone makes 1, and two players with
    // three enemies make 5, so both are refused.
    const int robots = choice.players + choice.enemies;
    if (choice.players < 1 || choice.players > 2 || choice.enemies < 0 || robots < 2 ||
        robots > 4) {
        throw ArgumentError("a match has one or two players and two to four robots in all");
    }
}

// Allows more modes than the check above but has its own arenas, without a random one. The number
// of enemies is not looked at, because such a match does not use it.
void checkLegacy(const MatchChoice& choice) {
    requireOneOf(
        choice.mode,
        {GameMode::ARCADE_MODE, GameMode::KILL_MODE, GameMode::GREEN_ZONE, GameMode::SOCCER_MODE,
         GameMode::BLOCK_HIT_MODE, GameMode::PAC_MAN_MODE, GameMode::WATER_MODE,
         GameMode::SPEED_MODE, GameMode::COLLECT_MODE, GameMode::PAINTING_MODE},
        "mode");
    requireOneOf(
        choice.arena,
        {GameStage::ZOO_STAGE, GameStage::BIRTHDAY_PARTY_STAGE, GameStage::CANDY_FACTORY_STAGE,
         GameStage::CINEMA_STAGE, GameStage::LUXURY_STORES_STAGE, GameStage::MAGIC_LIBRARY_STAGE},
        "arena");
    requireOneOf(choice.difficulty, {Difficulty::EASY, Difficulty::NORMAL, Difficulty::HARD},
                 "difficulty");
    if (choice.players < 1 || choice.players > 2) {
        throw ArgumentError("a match has one or two players");
    }
}

// These fields are static, so a choice stays in force until something writes them again.
void choose(const MatchChoice& choice) {
    GameModel::gameMode = choice.mode;
    GameModel::stages = choice.arena;
    GameModel::difficulty = choice.difficulty;
    GameModel::playerCount = choice.players;
    GameModel::enermiesNum = choice.enemies;
}

}  // namespace

// The monkey gets the complement of the seed, so it does not draw from the same seed as the host's
// options. The listener is added before the game starts, so it is there from the first frame.
Driver::Driver(const HeadlessOptions& options, std::optional<Point> size)
    : host_(options), owedSize_(size), monkey_(*this, ~options.seed) {
    theStage().addEventListener(Event::ENTER_FRAME, {this, &Driver::followGame});
    startGame();
}

S_GameController* Driver::game() {
    return UIManager::instance() ? UIManager::instance()->game() : nullptr;
}

// Runs on each stage frame, and directly when autoplay is switched.
void Driver::followGame() {
    if (legacyGame_ && !legacyGame_->map) {
        endLegacyMatch();
    }
    if (owedSize_ && UIManager::instance()) {
        // The size is taken out before the resize, so it is sent only once, even if resizing led
        // back here.
        const Point size = *std::exchange(owedSize_, std::nullopt);
        theStage().resize(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    // Remembering the game keeps autoplay from being started again on each frame. A new game
    // differs from the remembered one and is taken over in turn.
    if (autoplay_ && game() && game()->isGameStarted() && autoplayedGame_.get() != game()) {
        autoplayedGame_ = game();
        autoplay(*game(), true);
    }
}

void Driver::setAutoplay(bool on) {
    autoplay_ = on;
    // Switching off also forgets the game, so that switching on again takes over the same match.
    if (const auto played = on ? nullptr : std::exchange(autoplayedGame_, nullptr)) {
        autoplay(*played, false);
    }
    // Lets a match that already runs be taken over at once and not on the next frame.
    followGame();
}

void Driver::until(std::string_view name, double limitSeconds) {
    if (!host_.runUntil([name] { return findShowing(name) != nullptr; }, limitSeconds)) {
        throw Error(concat("'", name, "' did not show within ", numberText(limitSeconds), " s"));
    }
}

void Driver::click(std::string_view name) {
    DisplayObject* object = findShowing(name);
    if (!object) {
        throw Error(concat("nothing named '", name, "' shows"));
    }
    click(aimAt(*object));
}

// The frame between press and release lets the game see the pointer held down, and the last one
// lets it act on the release. A click thus costs two frames.
void Driver::click(Point point) {
    theInput().pointerMove(point);
    theInput().pointerDown();
    host_.runFrames(1);
    theInput().pointerUp();
    host_.runFrames(1);
}

// The second value is the character. Letters are sent in lower case, so key 77, 'M', gives 109.
// Digits and codes up to the space give themselves, the rest 0.
void Driver::keyDown(int keyCode) {
    const bool isLetter = keyCode >= 'A' && keyCode <= 'Z';
    const bool typesItself = keyCode <= Key::SPACE || (keyCode >= '0' && keyCode <= '9');
    theInput().keyDown(keyCode, isLetter ? keyCode - 'A' + 'a' : (typesItself ? keyCode : 0));
}

// Holds the key for two frames. No frame runs after the release, so the game acts on that only
// when the host next runs.
void Driver::tapKey(int keyCode) {
    keyDown(keyCode);
    host_.runFrames(TAP_FRAMES);
    theInput().keyUp(keyCode);
}

void Driver::shot(const std::string& path) {
    if (!writeFileSafely(path, host_.screenshot()->encodePng())) {
        throw DataError(path, 0, "the file cannot be written");
    }
}

// Needs the main menu to show within the time limit of `until`, and fails if another screen stays
// in its place.
void Driver::match(const MatchChoice& choice) {
    check(choice);
    const std::array<std::pair<std::string_view, std::string_view>, 4> way{
        {{"Art_UI_MainScreen", "startGame"},
         {"Art_UI_ModeSettings", "confirm"},
         {"Art_UI_Settings", "confirm"},
         {"Art_UI_CharacterSelect", "startBtn"}}};
    for (const auto& [screen, button] : way) {
        until(screen);
        // Two of the screens call their button `confirm`, so the screen is awaited first and its
        // button after it.
        until(button);
        // Written again before each click, so that a value stored by a screen in the meantime does
        // not win over the choice.
        choose(choice);
        click(button);
    }
    if (!host_.runUntil([] { return game() && game()->isGameStarted(); })) {
        throw Error("the level did not start");
    }
}

void Driver::legacyMatch(const MatchChoice& choice) {
    checkLegacy(choice);
    // A running match of this engine is replaced directly. Otherwise the main menu must show
    // first, which proves that the game has finished starting.
    if (legacyGame_) {
        endLegacyMatch();
    } else {
        until("Art_UI_MainScreen");
    }
    for (AbstractUI* screen : AbstractUI::openScreens()) {
        screen->destroy();
    }
    SoundManger::getInstance().nullUiMusic();
    choose(choice);
    // The menus that would pick the robots are passed over, so all four places get fixed ones.
    GameModel::P1Robot = 0;
    GameModel::P2Robot = 1;
    GameModel::P3Robot = 2;
    GameModel::P4Robot = 3;
    KeyBindings::instance().copyToModel();

    legacyGame_ = create<legacy::Game>(UIManager::instance(), choice.mode, choice.arena);
    if (!host_.runUntil([this] { return legacyGame_->isStarted(); })) {
        throw Error("the level did not start");
    }
}

// The match may end from within a frame event, so it is disposed of now but handed on to be freed
// after the turn. Moving it away also gives up the driver's reference, so the same match is not
// ended twice.
void Driver::endLegacyMatch() {
    legacyGame_->dispose();
    freeAfterTurn(std::move(legacyGame_));
    SoundManger::getInstance().nullGameMusic();
}

StateReport Driver::state() {
    const Container* legacyArena = legacyGame_ ? legacyGame_->gameMainContainer.get() : nullptr;
    StateReport report{showingScreens(legacyArena), 0, host_.takePlayedSounds()};
    if (UIManager::instance()) {
        // Before the UI manager exists the stars stay at 0.
        report.stars = Cookie::instance().starNum();
    }
    // The current engine's game comes first. The other is reported only while it has a map,
    // because its report reads the grid cells.
    if (game()) {
        report.match = reportOf(*game());
    } else if (legacyGame_ && legacyGame_->map) {
        report.match = reportOf(*legacyGame_);
    }
    return report;
}

}  // namespace fuselo::drive
