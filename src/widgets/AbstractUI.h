#pragma once

#include <string_view>
#include <vector>

#include "foundation/IDestroyable.h"
#include "platform/display/Clip.h"
#include "platform/display/Picture.h"

namespace fuselo {

class Button;
class ToggletButton;

/// The base of every screen. It is never on the display list itself: it owns the art that it puts
/// on its parent container, and the listeners, timers and tweens that work on that art.
///
/// Make one with `AbstractUI::open`, which runs the set-up hooks once the whole object stands. An
/// open screen keeps itself alive until the end of the turn in which it is destroyed, so keep only
/// a `Weak` to it: its callbacks end when it is freed.
class AbstractUI : public Container {
public:
    template <class Screen, class... Args>
    static Screen* open(Args&&... args) {
        const auto screen = create<Screen>(std::forward<Args>(args)...);
        static_cast<AbstractUI&>(*screen).build();
        return screen.get();
    }

    /// The screens that are open, oldest first.
    static std::vector<AbstractUI*> openScreens();

    explicit AbstractUI(Container* root) : root_(root) {}

    /// Runs `delListener`, `delData` and `delView`. A second call does nothing.
    virtual void destroy();
    bool isDestroyed() const { return destroyed_; }

    /// Takes the art off the parent container or puts it back on top, releasing nothing.
    void setDisplay(bool shown);

    /// Null before `setMC` and after `delView`.
    const Ref<Clip>& art() const { return mc_; }

protected:
    /// The set-up hooks, in the order in which they run.
    virtual void init() {}
    virtual void initView() {}
    virtual void initListener() {}
    virtual void initData() {}

    virtual void delListener() {}
    virtual void delData() {}
    virtual void delView();

    /// Builds the screen's art from a library symbol, on top of the parent container.
    void setMC(std::string_view symbol);

    /// Each wraps a clip in a button that goes with the screen.
    Button* addButton(const Ref<Clip>& clip);
    ToggletButton* addToggletButton(const Ref<Clip>& clip);

    /// Stops and empties the container and everything in it.
    static void clearUP(Container* container);

    Ref<Clip> mc_;
    Container* root_;
    std::vector<Ref<IDestroyable>> simpleButtons;
    std::vector<Ref<Picture>> bitmaps;

private:
    void build();

    bool destroyed_ = false;
};

}  // namespace fuselo
