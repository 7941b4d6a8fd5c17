#pragma once

#include "engine/match/MatchScreens.h"
#include "platform/display/Clip.h"

namespace fuselo {

/// The show over a decided level. Its three seconds run on the clock, whatever becomes of its
/// tween. Asking for one also records the level's arena as played. While the view holds another,
/// it shows nothing and never calls back.
class GameEndCartoon : public EndOverlay {
public:
    GameEndCartoon(S_GameController* game, std::string_view symbol, const Handler& onEnd);

    void pause() override;
    void resume() override;
    void dispose() override;

private:
    void complete();

    Weak<S_GameController> game_;
    Handler onEnd_;
    Ref<Clip> clip_;
};

}  // namespace fuselo
