#pragma once

#include "platform/display/Picture.h"
#include "ui/avatar/AvatarScreen.h"

namespace fuselo {

class AvelleSender;

/// Frames the dressed robot at one of two sizes and saves that picture as the user's avatar. It
/// never closes itself: it sends "CLOSE_SET_AVATAR_SCREEN" on its parent when it is done.
class SetAvatar : public AvatarScreen {
public:
    SetAvatar(Container* parent, int robotId, int clothId, SoundManger& sound, int hatId);

    void init() override;

protected:
    void initEvents() override;
    void delEvents() override;
    void delDis() override;

private:
    /// The puppet's size, and where its origin stands in the frame.
    struct Zoom {
        double scale;
        Point origin;
    };

    static constexpr Zoom LARGE_SCALE{1.6, {-88, -102}};
    static constexpr Zoom SMALLER_SCALE{1.18, {-70, -83}};

    /// Adds a button that does nothing while an outcome screen covers it.
    void addControl(std::string_view name, bool touchSound, std::string_view sound,
                    const Handler& action);
    void smaller() { zoom(SMALLER_SCALE, "decreaseBtn", "increaseBtn"); }
    void larger() { zoom(LARGE_SCALE, "increaseBtn", "decreaseBtn"); }
    void zoom(Zoom preset, std::string_view usedButton, std::string_view otherButton);
    void cutBmd();
    Ref<Bitmap> photograph(int side) const;

    void save();
    void upload();
    void uploaded();
    void uploadFailed();
    void dropUploader();

    template <class Outcome>
    void showOutcome();
    void closeOutcome();

    SoundManger& sound_;
    Ref<Picture> render_ = create<Picture>();
    Ref<Picture> preview_ = create<Picture>();
    Ref<AvelleSender> uploader_;
    Ref<AvatarScreen> outcome_;
};

}  // namespace fuselo
