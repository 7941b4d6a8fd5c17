#pragma once

#include <array>

#include "ui/utils/MenuButtons.h"

namespace fuselo {

/// The strip of links in a screen's art: four earlier editions of the game, of which two pairs take
/// turns, and the game's social page. It counts the stage's frames, so it moves during a pause too.
class GameSeeding : public Object, public IDestroyable {
public:
    explicit GameSeeding(const Ref<Clip>& host);

    /// Stops the strip's own tweens and no others.
    void destroy() override;

private:
    using Pair = std::array<Ref<Clip>, 2>;

    Ref<Clip> addLink(int edition);
    void countFrame();
    void swapPairs();

    Ref<Clip> host_;
    MenuButtons buttons_;
    Pair shown_;
    Pair waiting_;
    int framesSinceSwap_ = 0;
};

}  // namespace fuselo
