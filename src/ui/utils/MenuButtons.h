#pragma once

#include <string_view>
#include <vector>

#include "platform/input/InputEvents.h"
#include "widgets/Button.h"

namespace fuselo {

class SoundManger;

/// When a button acts, and which of the two menu sounds it makes.
struct ButtonManner {
    std::string_view actsOn;
    bool touchSound = true;
    bool pressSound = true;
};

constexpr ButtonManner ON_PRESS{MouseEvent::MOUSE_DOWN};
constexpr ButtonManner ON_CLICK{MouseEvent::CLICK};
constexpr ButtonManner ON_PRESS_NO_TOUCH{MouseEvent::MOUSE_DOWN, false};
constexpr ButtonManner ON_CLICK_NO_TOUCH{MouseEvent::CLICK, false};
constexpr ButtonManner ON_CLICK_SILENT{MouseEvent::CLICK, false, false};

/// The buttons of one screen: their looks, their sounds and what they do. `destroy` ends all three.
class MenuButtons : public Object, public IDestroyable {
public:
    explicit MenuButtons(SoundManger& sound) : sound_(sound) {}

    /// Makes the clip a push button. One without an action only makes its sounds.
    Button* add(const Ref<Clip>& clip, ButtonManner manner, const Handler& action = nullptr);

    /// The same for a clip that has a wrapper of another kind, or needs none.
    void wire(const Ref<Clip>& clip, ButtonManner manner, const Handler& action);

    void destroy() override;

private:
    SoundManger& sound_;
    std::vector<Ref<Button>> buttons_;
    std::vector<Ref<Clip>> clips_;
};

}  // namespace fuselo
