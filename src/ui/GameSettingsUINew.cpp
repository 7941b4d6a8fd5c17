/*
 * Ties groups of buttons to fields of `GameModel`, so that the model alone holds the choice and
 * the buttons are repainted from it. A press stores its value and then runs a follow-up: most
 * groups just repaint, while the player group first works out again how many enemies are allowed.
 * `initData` looks up buttons that `initListener` has put in `choices_`, so it has to come after
 * it. The panel with the choices slides up and down apart from this.
 */
#include "ui/GameSettingsUINew.h"

#include <algorithm>

#include "foundation/GameModel.h"
#include "foundation/data/Difficulty.h"
#include "foundation/data/GameMode.h"
#include "foundation/data/GameStage.h"
#include "platform/tween/Tween.h"
#include "widgets/UIEvent.h"

namespace fuselo {

namespace {

using Count = GameSettingsUINew::Option<int>;
using Name = GameSettingsUINew::Option<std::string_view>;

// The handlers made in `addGroup` keep references to these entries, so the tables have to outlive
// the screen; at namespace scope they do.
constexpr Count PLAYERS[] = {{"playersOne", 1}, {"playersTwo", 2}};
constexpr Count ENEMIES[] = {
    {"enemiesOne", 1}, {"enemiesTwo", 2}, {"enemiesThree", 3}, {"enemiesZero", 0}};
constexpr Count LEVELS[] = {
    {"levelsFive", 5}, {"levelsTen", 10}, {"levelsFifteen", 15}, {"levelsTwenty", 20}};
constexpr Name ARENAS[] = {
    {"randomStages", GameStage::RANDOM_STAGE},
    {"bathroomStages", GameStage::BATHROOM_STAGE},
    {"picnicStages", GameStage::PICNIC_STAGE},
    {"baseballStages", GameStage::BASEBALL_STAGE},
    {"castleStages", GameStage::CASTLE_STAGE},
    {"polarRegionStages", GameStage::POLAR_REGION_STAGE},
    {"farmStages", GameStage::FARM_STAGE},
    {"gardenStages", GameStage::GARDEN_STAGE},
    {"aquariumStages", GameStage::AQUARIUM_STAGE},
    {"toyHouseStages", GameStage::TOY_STAGE},
};
constexpr Name DIFFICULTIES[] = {
    {"easy", Difficulty::EASY}, {"normal", Difficulty::NORMAL}, {"hard", Difficulty::HARD}};

constexpr int CORNERS = 4;
constexpr double SLIDE_SECONDS = 0.5;
constexpr double PANEL_RISE = 400;
constexpr double SLIDE_BUTTON_RISE = 310;

/// In the arcade mode the players are one team, which needs somebody to fight.
bool mayPlayWithoutEnemies() {
    return GameModel::playerCount == 2 && GameModel::gameMode != GameMode::ARCADE_MODE;
}

// Enabling leaves the selection alone, since `showChoices` sets it afterwards from the model.
void enableChoice(ToggletButton& button, bool enabled) {
    if (!enabled) {
        button.setIsSelect(false);
    }
    button.setEnable(enabled);
}

}  // namespace

void GameSettingsUINew::initView() {
    panel_ = mc_->clip("otherSettingPanel");
    slideButton_ = mc_->clip("otherBtn");
    // Both home heights are read before anything slides. `slide` aims at fixed heights worked out
    // from them, so repeated or broken-off slides cannot add up to a drift.
    panelHomeY_ = panel_->y();
    slideButtonHomeY_ = slideButton_->y();
}

void GameSettingsUINew::initListener() {
    addGroup(GameModel::playerCount, PLAYERS, &GameSettingsUINew::playersPressed);
    addGroup(GameModel::enermiesNum, ENEMIES, &GameSettingsUINew::showChoices);
    addGroup(GameModel::levels, LEVELS, &GameSettingsUINew::showChoices);
    addGroup(GameModel::stages, ARENAS, &GameSettingsUINew::showChoices);
    addGroup(GameModel::difficulty, DIFFICULTIES, &GameSettingsUINew::showChoices);

    buttons_.add(slideButton_, ON_CLICK_SILENT, {this, &GameSettingsUINew::slide});
    for (const auto& [name, event] :
         {std::pair{"confirm", UIEvent::SELECT_CHARACTER}, {"back", UIEvent::GAME_MODE}}) {
        buttons_.wire(addToggletButton(mc_->clip(name))->btn(), ON_PRESS, leaveFor(event));
    }
}

void GameSettingsUINew::initData() {
    // Brings a stored enemy count into the range that the stored player count allows, and paints
    // the first selection by way of `showChoices`.
    limitEnemies(mayPlayWithoutEnemies());
}

void GameSettingsUINew::delView() {
    // The flip at the end of a slide reaches `slideButton_` through this screen, so the tweens
    // stop before the view is taken down.
    tweens().killAll();
    MenuScreen::delView();
}

// Both closures refer to the model's field and the table's entry themselves, not to copies. The
// test therefore sees a later change of the field, whichever button or limit made it.
template <class Field, class Value, std::size_t COUNT>
void GameSettingsUINew::addGroup(Field& field, const Option<Value> (&options)[COUNT],
                                 void (GameSettingsUINew::*afterPress)()) {
    for (const Option<Value>& option : options) {
        ToggletButton* button = addToggletButton(panel_->clip(option.button));
        choices_.push_back({button, [&] { return field == option.value; }});
        const auto store = [&field, &option, afterPress, this] {
            // The value is stored first because the follow-up reads it: `limitEnemies` works from
            // the new player count.
            field = option.value;
            (this->*afterPress)();
        };
        buttons_.wire(button->btn(), ON_PRESS_NO_TOUCH, {this, store});
    }
}

// The name must be one that `addGroup` was given, as the search result is used without a test for
// the end of the list.
ToggletButton* GameSettingsUINew::choiceButton(std::string_view name) const {
    const auto nameOf = [](const Choice& choice) { return choice.button->btn()->name(); };
    return std::ranges::find(choices_, name, nameOf)->button;
}

void GameSettingsUINew::playersPressed() {
    // The soccer mode offers no enemies only to two players who came to this screen as two.
    const bool withheld =
        GameModel::gameMode == GameMode::SOCCER_MODE && !choiceButton("enemiesZero")->enable();
    // The button's state was read before this call, which may change it. In soccer a zero that is
    // once disabled stays so for the visit: two players who switch to one and back to two must
    // take at least one enemy.
    limitEnemies(mayPlayWithoutEnemies() && !withheld);
}

// Players and enemies share four corners. Two players leave room for 2, so a stored 3 becomes 2
// and the button for three is disabled; one player leaves room for 3, and a stored 0 becomes 1.
// With one or two players the upper bound stays above the lower one, which `std::clamp` requires.
void GameSettingsUINew::limitEnemies(bool noneAllowed) {
    const int most = CORNERS - GameModel::playerCount;
    GameModel::enermiesNum = std::clamp(GameModel::enermiesNum, noneAllowed ? 0 : 1, most);
    enableChoice(*choiceButton("enemiesZero"), noneAllowed);
    enableChoice(*choiceButton("enemiesThree"), most >= 3);
    showChoices();
}

void GameSettingsUINew::showChoices() {
    for (const Choice& choice : choices_) {
        choice.button->setIsSelect(choice.isStored());
    }
}

// The sign of the button's vertical scale is the only record of the direction. At scale 1 the
// panel goes to its home height, and the flip to -1 at the end makes the next press send it 400
// above that. The flip waits for the end of the slide, so the sign must not be taken for the
// panel's place while it moves.
void GameSettingsUINew::slide() {
    tweens().killAll();
    // The button's arrow is flipped to point the way that the panel will go next.
    const bool comesHome = slideButton_->scaleY() > 0;
    const auto flip = [this] { slideButton_->setScaleY(-slideButton_->scaleY()); };
    Tween(panel_, SLIDE_SECONDS)
        .to(Accessor::y(), panelHomeY_ - (comesHome ? 0 : PANEL_RISE))
        .start();
    Tween(slideButton_, SLIDE_SECONDS)
        .to(Accessor::y(), slideButtonHomeY_ - (comesHome ? 0 : SLIDE_BUTTON_RISE))
        .onComplete({this, flip})
        .start();
}

}  // namespace fuselo
