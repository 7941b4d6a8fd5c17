/*
 * Builds the invincibility aura from several looping clips under one sprite and hands it to the
 * robot's view. Disposal takes the aura off the view and then removes the clips.
 */
#include "engine/items/tools/S_InvincibilityView.h"

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

S_InvincibilityView::S_InvincibilityView(S_RobotView& view, bool onFoot) : view_(view) {
    // The ground ring is added first, so it lies beneath the other clips.
    if (onFoot) {
        clips_.push_back(startClip("inv_base", 1));
    }
    for (const auto* symbol : {"inv_eff1", "inv_eff2", "inv_circle"}) {
        clips_.push_back(startClip(symbol, 1));
    }
    const auto aura = create<SpriteProxy>();
    for (const auto& clip : clips_) {
        aura->addChild(clip);
    }
    view_.setInvincibility(aura);
}

void S_InvincibilityView::dispose() {
    view_.removeInvincibility();
    // Emptying the list first means a second call finds no clips to remove.
    for (const auto& clip : std::exchange(clips_, {})) {
        removeClip(clip);
    }
}

}  // namespace fuselo
