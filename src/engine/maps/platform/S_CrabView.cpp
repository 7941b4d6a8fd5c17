/*
 * Shows the crab's armature and eye clips on the floor layer and keeps its position. xPos_ and
 * yPos_ are the corner from which the cell is worked out, while the container is set lower for
 * sorting and the art raised to match.
 */
#include "engine/maps/platform/S_CrabView.h"

#include "engine/gameEngine/Effects.h"
#include "engine/maps/Scenery.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/ReelProxy.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

namespace {

constexpr std::string_view CRAB_ARMATURE = "地图水族馆/可炸物品/机关/欢脱的螃蟹";
constexpr double CELL_PROBE = 10;

/// The crab is sorted as if it stood this much lower, level with a robot on its row.
constexpr double DEPTH_Y = 10;

}  // namespace

S_CrabView::S_CrabView(S_GameController* game)
    : S_AbstractMoveObject(game), crab_(makeScenery(CRAB_ARMATURE, "normal")) {
    crab_->display()->setY(-DEPTH_Y);
    container_->addArmature(crab_);
    game->view->floorContainer()->addChild(container_);
    for (const char* name : {"eye1", "eye2"}) {
        if (Bone* bone = crab_->getBone(name)) {
            bone->setDisplay(eyes_.emplace_back(startClip("crab_eye")));
        }
    }
}

void S_CrabView::setXPos(double x) {
    xPos_ = x;
    container_->setX(x);
}

void S_CrabView::setYPos(double y) {
    yPos_ = y;
    // At y = 60 the container sits at 70, and the art, 10 higher inside it, is drawn at 60 again.
    container_->setY(y + DEPTH_Y);
}

// Going right, the crab changes cell 10 pixels before its corner reaches the next one; going left,
// its corner is 10 pixels past the edge by then.
int S_CrabView::xN() const {
    return gridIndex(xPos_ + CELL_PROBE);
}

int S_CrabView::yN() const {
    return gridIndex(yPos_ + CELL_PROBE);
}

void S_CrabView::move() {
    crab_->play("move");
}

void S_CrabView::stop() {
    crab_->play("normal");
}

void S_CrabView::dispose() {
    removeScenery(crab_);
    for (const auto& eye : eyes_) {
        removeClip(eye);
    }
    container_->removeFromParent();
}

}  // namespace fuselo
