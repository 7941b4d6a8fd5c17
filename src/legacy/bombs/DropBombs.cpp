/*
 * Brings a bomb down from the sky, counts it down in numbers and handles its one kick. `init`
 * keeps it invisible until the delay is over, `fall` enters it in the engine and starts the drop,
 * and `dropComplete` starts the countdown unless it was kicked on the way. `isKicked_` stays set
 * after the first kick, while `isFlying_` goes down and up again as rebounds turn the bomb from
 * cell to cell.
 */
#include "legacy/bombs/DropBombs.h"

#include <utility>

#include "foundation/RootConstants.h"
#include "foundation/utils/Tool.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/maps/Map.h"
#include "platform/core/Chance.h"
#include "platform/display/TextField.h"

namespace fuselo::legacy {

namespace {

constexpr int FUSE_FRAMES = 5 * RootConstants::GAME_FRAMERATE;
constexpr double DROP_HEIGHT = 200;
constexpr Point NUMBER_POSITION{4, -20};
constexpr Point NUMBER_SIZE{22, 20};

Ref<TextField> makeNumber() {
    auto number = create<TextField>();
    TextFormat format;
    format.size = 14;
    format.bold = true;
    format.color = 0xFFFFFF;
    format.align = TextAlign::Center;
    format.outlineColor = 0x33204A;
    format.outlineWidth = 4;
    number->setFormat(format);
    number->setSize(NUMBER_SIZE.x, NUMBER_SIZE.y);
    number->setPosition(NUMBER_POSITION);
    return number;
}

}  // namespace

DropBombs::DropBombs(Game* game, IBombAdder* adder, Cell cell, double delaySeconds,
                     double fallSeconds)
    : Bomb(game, adder, cell), delayTime_(delaySeconds), lastTime_(fallSeconds) {}

void DropBombs::init() {
    appear();
    mc->setAlpha(0);
    const double dropScale = 1.5 + randomReal() / 2;
    if (delayTime_ <= 0) {
        fall(dropScale);
        return;
    }
    wait_ = Tween::delayedCall(delayTime_, {this, [this, dropScale] { fall(dropScale); }}).start();
}

void DropBombs::fall(double dropScale) {
    // The game may have moved to another map during the delay, and the bomb then never drops.
    if (game->map != map) {
        return;
    }
    blastTime_ = FUSE_FRAMES;
    // Only the tracking step runs during the fall; the countdown step joins in `dropComplete`, so
    // falling costs no fuse time.
    engineArr = {{this, &Bomb::updateBombPos}};
    game->gameEngine->addBombHandler({this, &Bomb::bombEngine});
    mc->setAlpha(1);
    setMapInfo();
    // The tween is given its starting values, so the alpha of 1 set above is where the fade ends.
    drop_ = Tween(mc, lastTime_)
                .from(Accessor::alpha(), 0)
                .from(Accessor::scaleX(), dropScale)
                .from(Accessor::scaleY(), dropScale)
                .from(Accessor::y(), mc->y() - DROP_HEIGHT)
                .ease(Ease::BounceOut)
                .onComplete({this, &DropBombs::dropComplete})
                .start();
}

void DropBombs::dropComplete() {
    listenForBlast();

    // A bomb that was kicked in its fall counts once it rests, and shows no number.
    if (!isKicked_) {
        timeTxt_ = makeNumber();
        container_->addChild(timeTxt_);
        showNumber();
        engineArr.emplace_back(this, &DropBombs::takeCount);
    }
}

void DropBombs::takeCount() {
    showNumber();
    Bomb::takeCount();
}

void DropBombs::showNumber() {
    constexpr int SECOND = RootConstants::GAME_FRAMERATE;
    if (timeTxt_) {
        // Whole seconds left, plus one. At 30 frames a second, 45 frames left give 75 / 30 = 2,
        // and 0 frames left still give 1.
        timeTxt_->setText(std::to_string((leavingsTime() + SECOND) / SECOND));
    }
}

void DropBombs::removeNumber() {
    container_->removeChild(std::exchange(timeTxt_, nullptr));
}

void DropBombs::blast() {
    drop_.kill();
    removeNumber();
    // The arms are placed relative to `mc`, so a bomb set off in mid-fall would otherwise draw
    // them up to `DROP_HEIGHT` too high. The tween is killed first, or it would go on moving the
    // picture.
    mc->setPosition({});
    Bomb::blast();
}

bool DropBombs::checkKickable(Direction direction) const {
    const Cell ahead = cell() + getStep(direction);
    return isInsideRing(ahead) && map->getBomb(ahead).empty();
}

void DropBombs::startFly() {
    if (isBlast()) {
        return;
    }
    // The first kick finds the flag down and flies; the next finds it up and blasts.
    if (std::exchange(isKicked_, true)) {
        blast();
        return;
    }
    isFlying_ = true;
    removeNumber();
    Bomb::startFly();
    // `kick` has cleared the list, so tracking is put back, behind the flight step, and sees the
    // cell reached in the same frame.
    engineArr.emplace_back(this, &Bomb::updateBombPos);
}

void DropBombs::updateBombPos() {
    // `changeFlyingState` lowers the flag, and only a change of cell raises it again, which allows
    // one turn per cell.
    if (isKicked_ && cell() != Cell{prevXGrid_, prevYGrid_}) {
        isFlying_ = true;
    }
    Bomb::updateBombPos();
}

void DropBombs::changeFlyingState() {
    isFlying_ = false;
    // `shootSpeed` still has the sign of the old direction; `aim` drops it and sets the new one.
    aim(flyingDirection, shootSpeed);
}

void DropBombs::dispose() {
    // Both tweens hold callbacks to this bomb, so neither may outlive it.
    wait_.kill();
    drop_.kill();
    Bomb::dispose();
}

}  // namespace fuselo::legacy
