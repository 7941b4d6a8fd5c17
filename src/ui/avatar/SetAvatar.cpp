/*
 * Poses the puppet at one of two sizes, photographs it and uploads the pictures. Every change of
 * size ends in cutBmd, so the two pictures match what the frame shows, and upload sends them as
 * they are. save leads to an upload or, for a guest, to the lock screen. Outcome screens have mc_
 * as their parent, so their events arrive there: closing one closes this screen too, while a retry
 * uploads again.
 */
#include "ui/avatar/SetAvatar.h"

#include <cmath>

#include "foundation/RootConstants.h"
#include "foundation/utils/Tool.h"
#include "platform/core/Runtime.h"
#include "shell/utils/AwardSender.h"
#include "shell/utils/GASender.h"
#include "shell/vexaSystemTool/AvelleSender.h"
#include "shell/vexaSystemTool/VexaSetting.h"
#include "ui/avatar/UploadScreens.h"
#include "widgets/SoundManger.h"

namespace fuselo {

namespace {

constexpr int RENDER_SIDE = 150;
constexpr int PREVIEW_SIDE = 50;
constexpr Rgb BACKGROUND = 0xE7FFF8;

}  // namespace

SetAvatar::SetAvatar(Container* parent, int robotId, int clothId, SoundManger& sound, int hatId)
    : AvatarScreen("Art_UI_SetAvatar", parent, robotId, clothId, hatId), sound_(sound) {}

void SetAvatar::init() {
    AvatarScreen::init();
    GASender::sendSetAsAvatar();
    // Sets the first size and takes the first pictures, so that there is something to save even if
    // the user never touches the size buttons. It needs the puppet in the frame, which the base
    // init sees to.
    smaller();
    if (RootConstants::_debug_) {
        // Places the small picture right under the large one.
        preview_->setY(RENDER_SIDE);
        mc_->addChild(render_);
        mc_->addChild(preview_);
    }
}

void SetAvatar::initEvents() {
    const Handler close = sendUp(UIEvent::CLOSE_SET_AVATAR_SCREEN);
    addControl("backBtn", true, "menuPress", close);
    addControl("saveBtn", true, "menuPress", {this, &SetAvatar::save});
    addControl("increaseBtn", false, "sound_size", {this, &SetAvatar::larger});
    addControl("decreaseBtn", false, "sound_size", {this, &SetAvatar::smaller});

    for (const auto event :
         {UIEvent::CLOSE_UPLOAD_SUCCESS_SCREEN, UIEvent::CLOSE_UPLOAD_FAILED_SCREEN}) {
        mc_->addEventListener(event, {this, close});
    }
    mc_->addEventListener(UIEvent::TRY_AGAIN_UPLOAD_AVATAR, {this, &SetAvatar::upload});
}

// The outcome is checked at the click, not when the button is added, so one check covers every
// later screen. The sound name is kept as a view, so it must outlive the button, as a literal
// does.
void SetAvatar::addControl(std::string_view name, bool touchSound, std::string_view sound,
                           const Handler& action) {
    const auto actUnlessCovered = [this, sound, action] {
        if (!outcome_) {
            sound_.createSound(sound);
            action();
        }
    };
    buttons.add(mc_->clip(name), {MouseEvent::CLICK, touchSound, false}, {this, actUnlessCovered});
}

void SetAvatar::delEvents() {
    dropUploader();
    mc_->removeEventListenersOf(this);
    AvatarScreen::delEvents();
}

void SetAvatar::delDis() {
    closeOutcome();
    AvatarScreen::delDis();
}

// The button just used turns grey and dead while the other comes alive, so exactly one of them
// works at a time. The pictures are taken last, once the puppet has its new size and place.
void SetAvatar::zoom(Zoom preset, std::string_view usedButton, std::string_view otherButton) {
    robotsMc_->setScale(preset.scale);
    robotsMc_->setPosition(preset.origin);
    mc_->child(usedButton)->setFilters({Tool::getGrayFilter()});
    mc_->child(usedButton)->setMouseEnabled(false);
    mc_->child(otherButton)->setFilters({});
    mc_->child(otherButton)->setMouseEnabled(true);
    cutBmd();
}

void SetAvatar::cutBmd() {
    // The face holds still, so that the picture never catches it blinking.
    Tool::stopExpressClipInMc(robotsMc_);
    render_->setBitmap(photograph(RENDER_SIDE));
    preview_->setBitmap(photograph(PREVIEW_SIDE));
    Tool::playExpressClipInMc(robotsMc_);
}

Ref<Bitmap> SetAvatar::photograph(int side) const {
    const double width = robotPanel_->width();
    const double half = std::floor(width / 2);
    auto picture = create<Bitmap>(side, side, 1, BACKGROUND);
    // Moves the panel's origin from the middle to the corner-based picture, then shrinks it to
    // fit. With a panel 200 wide and a side of 50, half is 100 and the scale 0.25, so the origin
    // lands at (25, 25), the centre. Only the width is measured, so the frame is taken to be
    // square.
    picture->draw(
        robotPanel_,
        Matrix::translation(half, half).then(Matrix::scaling(side / width, side / width)));
    return picture;
}

void SetAvatar::save() {
    // An undressed robot, with 0 for both hat and cloth, earns no award.
    if (hatId_ != 0 || clothId_ != 0) {
        AwardSender::sendAward3();
    }
    if (VexaSetting::instance().checkUserLogin()) {
        upload();
    } else {
        showOutcome<UploadLockScreen>();
    }
}

// Also runs on a retry, when showOutcome replaces the failure screen. By then the old uploader is
// gone, as uploadFailed dropped it.
void SetAvatar::upload() {
    showOutcome<UploadingScrren>();
    const auto uploader = uploader_ = create<AvelleSender>();
    uploader->addEventListener(AvelleSender::AVELLE_SENT_COMPLETE, {this, &SetAvatar::uploaded});
    uploader->addEventListener(AvelleSender::AVELLE_SENT_ERROR, {this, &SetAvatar::uploadFailed});
    uploader->sendAvatar(preview_->bitmap(), render_->bitmap());
}

void SetAvatar::uploaded() {
    dropUploader();
    GASender::sendSetAsAvatar();
    showOutcome<UploadSuccedScreen>();
}

void SetAvatar::uploadFailed() {
    dropUploader();
    showOutcome<UploadFailedScreen>();
}

// Called by the uploader's own events as well as on closing. The uploader may thus still be
// running its handler, so it is freed only after the turn. Without its listeners it can no longer
// report to a closed screen.
void SetAvatar::dropUploader() {
    if (const auto uploader = std::exchange(uploader_, nullptr)) {
        uploader->removeEventListenersOf(this);
        uploader->destroy();
        freeAfterTurn(uploader);
    }
}

template <class Outcome>
void SetAvatar::showOutcome() {
    closeOutcome();
    outcome_ = create<Outcome>(mc_.get(), robotId_, clothId_, hatId_);
}

// A click on the outcome's own button can lead here, by way of a retry, so the screen is freed
// only after the turn. Clearing outcome_ brings the controls beneath back to life.
void SetAvatar::closeOutcome() {
    if (const auto outcome = std::exchange(outcome_, nullptr)) {
        outcome->destroy();
        freeAfterTurn(outcome);
    }
}

}  // namespace fuselo
