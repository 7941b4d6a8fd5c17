/*
 * Shows the match under the software renderer by placing the view at the bottom of the game
 * container. At night it draws the dark mask into a bitmap once and then just moves that picture
 * with the robot.
 */
#include "engine/match/N_Game.h"

#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "engine/match/gameMode/S_IGameMode.h"
#include "foundation/RootConstants.h"
#include "foundation/devkit/Attach.h"
#include "foundation/tool/Rasteriser.h"
#include "platform/input/InputEvents.h"

namespace fuselo {

Container* N_Game::prepareLayers() {
    MatchScreens::current().gameContainer()->addChildAt(this, 0);
    return this;
}

void N_Game::beginNight() {
    const auto art = Attach::getDisplayObject("Art_darkMask");
    const Point half{art->width() / 2, art->height() / 2};
    const auto bitmap =
        create<Bitmap>(static_cast<int>(art->width()), static_cast<int>(art->height()));
    // The mask is drawn around its own origin, so it is shifted by half its size into the bitmap,
    // and the picture is shifted back to keep the hole on its position.
    bitmap->draw(art, Matrix::translation(half.x, half.y));
    prepareForMatch(*bitmap);
    darkness_ = create<Picture>(bitmap, half * -1);
    addChild(darkness_);
}

void N_Game::moveLight(const S_RobotView& robot) {
    darkness_->setPosition(robot.position());
}

void N_Game::developerKey(const KeyboardEvent& event) {
    if (RootConstants::_debug_ && event.modifiers.ctrl && event.modifiers.alt &&
        event.keyCode == '0') {
        gameController()->modeController->win();
    }
}

}  // namespace fuselo
