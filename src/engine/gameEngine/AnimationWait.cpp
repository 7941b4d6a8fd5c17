/*
 * Waits for the first of three signals: the animation's end, a change of movement, or a time limit
 * on the match juggler. All three lead to finish, where the armature reference doubles as the
 * running flag, so that a later signal finds it null and does nothing.
 */
#include "engine/gameEngine/AnimationWait.h"

#include <utility>

#include "engine/match/MatchScreens.h"
#include "platform/skeleton/Armature.h"

namespace fuselo {

namespace {

constexpr double LIMIT_SECONDS = 2;

}  // namespace

void AnimationWait::start(Ref<Armature> armature, std::string_view animation, Handler done) {
    armature_ = std::move(armature);
    done_ = std::move(done);
    armature_->play(animation);
    armature_->addEventListener(Event::COMPLETE, {this, &AnimationWait::finish});
    // Heard only from here on, so a change that play announces at once does not end its own wait.
    armature_->addEventListener(AnimationEvent::MOVEMENT_CHANGE,
                                {this, &AnimationWait::finishSoon});
    limit_ = matchJuggler().delayCall({this, &AnimationWait::finish}, LIMIT_SECONDS);
}

void AnimationWait::finish() {
    if (const auto armature = std::exchange(armature_, nullptr)) {
        armature->removeEventListenersOf(this);
        limit_.kill();
        done_();
    }
}

// Whoever changes the animation may be halfway through rebuilding the robot's picture.
void AnimationWait::finishSoon() {
    limit_.kill();
    limit_ = matchJuggler().delayCall({this, &AnimationWait::finish}, 0);
}

}  // namespace fuselo
