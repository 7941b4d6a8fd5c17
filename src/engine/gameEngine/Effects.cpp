/*
 * Turns library symbols into clips and pictures, and looks after their time on the match juggler.
 * A clip needs the juggler to run and a parent to be seen: startClip sees to the first, showEffect
 * to both, and removeClip undoes both. playOnce ties that removal to the clip's COMPLETE event, so
 * a one-shot effect needs no further care from its caller.
 */
#include "engine/gameEngine/Effects.h"

#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameModel.h"
#include "foundation/devkit/Attach.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "foundation/tool/SpriteProxy.h"
#include "widgets/SoundManger.h"

namespace fuselo {

void playSound(std::string_view id) {
    SoundManger::getInstance().createSound(id);
}

Ref<ReelProxy> makeClip(std::string_view symbol, int scale) {
    return S_GameArtAssetManager::transMcToCustomClip(Attach::getReel(symbol), scale);
}

Ref<ReelProxy> startClip(std::string_view symbol, int scale) {
    auto clip = makeClip(symbol, scale);
    matchJuggler().add(clip);
    return clip;
}

Ref<ReelProxy> startInnerClip(std::string_view symbol) {
    const auto outer = Attach::getReel(symbol);
    // The child has no symbol name of its own to be cached under.
    auto clip = S_GameArtAssetManager::transMcToCustomClip(outer->getChildAt(0),
                                                           GameConfig::ASSET_SCALE, symbol);
    matchJuggler().add(clip);
    return clip;
}

Ref<DisplayObject> makeImage(std::string_view symbol, int scale) {
    return S_GameArtAssetManager::transDisplayToCustomImage(Attach::getDisplayObject(symbol),
                                                            scale);
}

void playOnce(const Ref<ReelProxy>& clip, const Handler& done) {
    clip->setLoop(false);
    matchJuggler().add(clip);
    // The handler keeps a bare pointer, because a counted reference held by the clip's own
    // listener would form a cycle. The clip is removed before done runs.
    clip->addEventListener(Event::COMPLETE, {clip.get(), [played = clip.get(), done] {
                                                 removeClip(share(played));
                                                 done();
                                             }});
}

void removeClip(const Ref<ReelProxy>& clip) {
    if (clip) {
        clip->removeFromParent();
        matchJuggler().remove(clip);
        clip->dispose();
    }
}

void showLit(S_GameController& game, AnyDisplay object) {
    if (GameModel::nightMode) {
        game.view->addDisplay(object);
    } else {
        game.view->floorContainer()->addChild(object);
    }
}

Ref<ReelProxy> showEffect(S_GameController& game, std::string_view symbol, Point point, int scale) {
    auto clip = startClip(symbol, scale);
    clip->setPosition(point);
    showLit(game, clip);
    playOnce(clip);
    // The clip is already running, but the caller can still adjust it, as showSmoke does with the
    // rotation.
    return clip;
}

void showSmoke(S_GameController& game, Point point, Direction direction) {
    // It is drawn going down.
    const Cell step = getStep(direction);
    // A step of (0, 1) gives an angle of 0, (1, 0) gives minus a quarter turn, and (0, -1) gives
    // half a turn.
    showEffect(game, "smoke_animation", point)->setRotation(std::atan2(-step.x, step.y));
}

// Goes by way of global coordinates, so neither object has to be an ancestor of the other.
Point pointIn(const DisplayObject& space, const DisplayObject& object, Point point) {
    return space.globalToLocal(object.localToGlobal(point));
}

}  // namespace fuselo
