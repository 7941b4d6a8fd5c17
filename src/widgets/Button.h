#pragma once

#include "foundation/IDestroyable.h"
#include "platform/display/Clip.h"

namespace fuselo {

/// What both kinds of button share: a clip with one frame for each look, which follows the mouse.
/// What a press does is up to the screen, which listens on the clip.
class ClipButton : public Object, public IDestroyable {
public:
    static constexpr int UP_FRAME = 1;
    static constexpr int OVER_FRAME = 2;
    static constexpr int DOWN_FRAME = 3;
    static constexpr int DISABLED_FRAME = 4;

    /// Null after `destroy`.
    const Ref<Clip>& btn() const { return btn_; }
    bool enable() const { return enable_; }

    /// Listeners that a screen added to the clip stay there.
    void destroy() override;

protected:
    explicit ClipButton(Ref<Clip> clip);

    void applyEnable(bool enable);
    void followMouse(bool follow);
    void show(int frame);

    virtual void downHandle() { show(DOWN_FRAME); }
    virtual void overHandle() { show(OVER_FRAME); }
    virtual void outHandle() { show(UP_FRAME); }

private:
    Ref<Clip> btn_;
    bool enable_ = true;
};

/// A push button. Once pressed it keeps the pressed look until the pointer leaves it.
class Button : public ClipButton {
public:
    explicit Button(Ref<Clip> clip) : ClipButton(std::move(clip)) {}

    /// Resets the look also when the value does not change.
    void setEnable(bool enable) { applyEnable(enable); }

    bool visible() const;
    void setVisible(bool visible);

    /// These reach the clip, which is also the current target of the events.
    void addEventListener(std::string_view type, const Listener& listener, int priority = 0);
    void removeEventListener(std::string_view type, const Listener& listener);
    bool hasEventListener(std::string_view type) const;
    bool willTrigger(std::string_view type) const;
    void dispatchEvent(Event& event);
};

/// One choice of a group. A press selects it; the screen then unselects the others.
class ToggletButton : public ClipButton {
public:
    explicit ToggletButton(Ref<Clip> clip) : ClipButton(std::move(clip)) {}

    /// Leaves the selection as it is, though enabling always shows the unselected look.
    void setEnable(bool enable);

    bool isSelect() const { return isSelect_; }

    /// Ignored while the button is disabled.
    void setIsSelect(bool selected);

private:
    void downHandle() override;
    void overHandle() override;
    void outHandle() override;

    bool isSelect_ = false;
};

}  // namespace fuselo
