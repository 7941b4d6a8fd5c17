/*
 * Shows a number by resting a shared-art player on the frame of that number, flattened to 0.8 of
 * its height.
 */
#include "foundation/tool/S_NumberClip.h"

#include "foundation/GameConfig.h"
#include "foundation/devkit/Attach.h"
#include "foundation/tool/S_GameArtAssetManager.h"

namespace fuselo {

S_NumberClip::S_NumberClip()
    : clip_(S_GameArtAssetManager::transMcToCustomClip(Attach::getReel("numberClip"),
                                                       GameConfig::ASSET_SCALE)) {
    constexpr double SQUASH = 0.8;
    clip_->setScaleY(SQUASH);
}

void S_NumberClip::setNumber(int number) {
    // Keeps the number as given, so `number` can return more than the art is able to show.
    number_ = number;
    clip_->stopAtFrame(number);
}

void S_NumberClip::setParent(Container* parent) {
    parent->addChild(clip_);
}

}  // namespace fuselo
