/*
 * Moves a robot along a chain of check points. A hit by the owner finds the player of that robot,
 * adds a point, hides this check point and shows the next one. Showing and hiding change only a
 * flag and the clip's alpha, so a hidden check point stays in place and can be shown again.
 */
#include "legacy/maps/platform/CheckPoint.h"

#include <algorithm>

#include "legacy/gameengine/AbstractPlayer.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "platform/display/Clip.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {

namespace {

/// The base, and after it the owners 0 to 3.
constexpr int BASE_FRAME = 97;
constexpr int LAST_OWNER_WITH_LOOK = 3;
constexpr int POINTS_OF_A_RACE = 13;

}  // namespace

CheckPoint::CheckPoint(Game* game, Cell cell, CheckPoint* next, int owner)
    : AbstractPlatForm(game, cell), isBase(owner == NO_OWNER), owner(owner), nextCheckPoint(next) {}

void CheckPoint::init() {
    AbstractPlatForm::init();
    if (isBase) {
        showInRow(0);
    }
    // Owner -1 gives frame 97, owner 0 gives 98 and owner 3 gives 101. Other owners keep the clip
    // as it came.
    if (owner >= NO_OWNER && owner <= LAST_OWNER_WITH_LOOK) {
        // These frames also hold boxes, and show those unless told otherwise.
        mc->gotoAndStop(BASE_FRAME + 1 + owner);
        mc->childAs<Clip>(0)->gotoAndStop("checkPoint");
    }
}

void CheckPoint::hit(int robotId) {
    if (!isShow || isHit || robotId != owner) {
        return;
    }
    const auto found = std::ranges::find_if(game->players, [this](const AbstractPlayer* player) {
        return player->robot() && player->robot()->robotID() == owner;
    });
    if (found == game->players.end()) {
        return;
    }
    AbstractPlayer& player = **found;
    player.setScoreData(player.scoreData() + 1);
    game->soundManager().createSound("passCheckPoint");
    hide();
    // The score already includes this hit, so going from 12 to 13 ends the chain here even if a
    // next check point is linked.
    if (nextCheckPoint && player.scoreData() < POINTS_OF_A_RACE) {
        nextCheckPoint->show();
    }
    isHit = true;
}

void CheckPoint::hide() {
    isShow = false;
    if (mc) {
        mc->setAlpha(0);
    }
}

void CheckPoint::show() {
    isShow = true;
    // Clears the earlier hit, as otherwise a check point shown again could not score.
    isHit = false;
    if (mc) {
        mc->setAlpha(1);
    }
}

}  // namespace fuselo::legacy
