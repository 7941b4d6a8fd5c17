/*
 * Resets the menu choices in `GameModel` as soon as the art is set, then dresses the title screen
 * with the link strip, the switches, the version text and robots with random looks. Its start and
 * help buttons leave through the navigation events of `MenuScreen`, and `initData` sends two usage
 * reports.
 */
#include "ui/MainMenuUI.h"

#include "foundation/GameModel.h"
#include "foundation/RootConstants.h"
#include "platform/core/Chance.h"
#include "platform/display/TextField.h"
#include "shell/utils/GASender.h"
#include "ui/GameSeeding.h"
#include "ui/utils/Frames.h"
#include "ui/utils/Switches.h"
#include "widgets/UIEvent.h"

namespace fuselo {

namespace {

constexpr Point VERSION_PLACE{650, 5};

}  // namespace

void MainMenuUI::init() {
    setMC("Art_UI_MainScreen");
    GameModel::init();
}

void MainMenuUI::initView() {
    simpleButtons.push_back(create<GameSeeding>(mc_));
    switches_ = create<Switches>(*mc_, sound_, Switches::Music::StartsAndStopsMenuMusic);
    addVersionText();
    lineUpGuests();
    shuffleHeroLooks(*mc_);
}

void MainMenuUI::initListener() {
    addMenuButton("startGame", ON_PRESS, leaveFor(UIEvent::GAME_MODE));
    addMenuButton("howToPlay", ON_PRESS, leaveFor(UIEvent::CONTROLS));
    addMenuButton("moregames", ON_PRESS);
}

void MainMenuUI::initData() {
    GASender::sendMainScene();
    GASender::sendUserLoggedIn();
}

void MainMenuUI::addVersionText() {
    const auto version = create<TextField>();
    version->setFormat({.font = "Tahoma", .size = 11, .bold = true});
    version->setAutoSize(true);
    version->setText(RootConstants::VERSION_NUM);
    // The text is added on top of the art, so it must let the mouse through to whatever lies
    // beneath it.
    version->setMouseEnabled(false);
    version->setPosition(VERSION_PLACE);
    mc_->addChild(version);
}

void MainMenuUI::lineUpGuests() {
    // Six frames are on offer for three guests, and the three draws work on the same list.
    std::vector frames{1, 2, 3, 4, 5, 6};
    for (const auto* guest : {"robot_1", "robot_2", "robot_3"}) {
        mc_->clip(guest)->gotoAndStop(takeAtRandom(frames));
    }
}

}  // namespace fuselo
