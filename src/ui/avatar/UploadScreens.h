/*
 * Gives each stage of an upload its own art and buttons, on top of the frame and puppet handling
 * of AvatarScreen. The buttons do no work themselves: they send an event on the parent, and
 * SetAvatar decides what follows.
 */
#pragma once

#include "ui/avatar/AvatarScreen.h"
#include "widgets/UIEvent.h"

namespace fuselo {

// The four screens that tell how saving an avatar goes. Each covers the set-avatar screen's art,
// and sends its events on that.

class UploadingScrren : public AvatarScreen {
public:
    // Adds no buttons, so the user cannot leave it: it stays until the uploader reports success or
    // failure, or the set-avatar screen is destroyed.
    UploadingScrren(Container* parent, int robotId, int clothId, int hatId)
        : AvatarScreen("Art_UI_Uploading", parent, robotId, clothId, hatId) {}
};

class UploadSuccedScreen : public AvatarScreen {
public:
    UploadSuccedScreen(Container* parent, int robotId, int clothId, int hatId)
        : AvatarScreen("Art_UI_UploadSuccess", parent, robotId, clothId, hatId) {}

protected:
    void initEvents() override {
        buttons.add(mc_->clip("backBtn"), ON_CLICK, sendUp(UIEvent::CLOSE_UPLOAD_SUCCESS_SCREEN));
    }
};

class UploadFailedScreen : public AvatarScreen {
public:
    UploadFailedScreen(Container* parent, int robotId, int clothId, int hatId)
        : AvatarScreen("Art_UI_UploadFailed", parent, robotId, clothId, hatId) {}

protected:
    void initEvents() override {
        buttons.add(mc_->clip("backBtn"), ON_CLICK, sendUp(UIEvent::CLOSE_UPLOAD_FAILED_SCREEN));
        // Unlike the back button, this keeps the set-avatar screen open, and the same pictures are
        // sent again.
        buttons.add(mc_->clip("tryAgainBtn"), ON_CLICK, sendUp(UIEvent::TRY_AGAIN_UPLOAD_AVATAR));
    }
};

/// The user is a guest.
class UploadLockScreen : public AvatarScreen {
public:
    UploadLockScreen(Container* parent, int robotId, int clothId, int hatId)
        : AvatarScreen("Art_UI_UploadLock", parent, robotId, clothId, hatId) {}

protected:
    void initEvents() override {
        // Shares the failure screen's event, as leaving either one means the same to SetAvatar: it
        // closes as well.
        buttons.add(mc_->clip("backBtn"), ON_CLICK, sendUp(UIEvent::CLOSE_UPLOAD_FAILED_SCREEN));
    }
};

}  // namespace fuselo
