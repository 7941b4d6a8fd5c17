/*
 * Uploads a picture as the player's avatar or as an album item and reports the outcome by event.
 * The public send methods check their pictures and hand a service call to upload, which refuses,
 * or starts the call and a timer. A reply or the timer then decides the upload, and what comes
 * after that is ignored. The id and type read from a good reply are kept for building addresses
 * later.
 */
#include "shell/vexaSystemTool/AvelleSender.h"

#include <algorithm>

#include "foundation/Trace.h"
#include "platform/core/Strings.h"
#include "platform/services/PlayerServices.h"
#include "platform/services/Settings.h"
#include "shell/localization/GameInfo.h"
#include "shell/vexaSystemTool/Award_HighScore.h"
#include "shell/vexaSystemTool/VexaSetting.h"

namespace fuselo {
namespace {

constexpr int MAX_WIDTH = 640;
constexpr int MAX_HEIGHT = 480;
constexpr int PREVIEW_WIDHT = 320;
constexpr int PREVIEW_HEIGHT = 240;

// Uses existing(), so that asking does not need a VexaSetting; without one the answer is false.
bool isDebug() {
    return VexaSetting::existing() && VexaSetting::existing()->isDebug();
}

template <class... Values>
void traceWhenDebugging(const Values&... values) {
    if (isDebug()) {
        Trace("||MFW||", values...);
    }
}

// A picture that fits is returned itself, not a copy. Otherwise the side that exceeds its limit by
// the larger ratio sets the scale: 1280 by 480 within 640 by 480 becomes 640 by 240.
Ref<Bitmap> limited(const Ref<Bitmap>& picture, int maxWidth, int maxHeight) {
    const std::int64_t width = picture->width();
    const std::int64_t height = picture->height();
    if (width <= maxWidth && height <= maxHeight) {
        return picture;
    }
    // The factor stays a fraction, so that the limiting side comes out exactly.
    const bool tooWide = width * maxHeight >= height * maxWidth;
    const std::int64_t to = tooWide ? maxWidth : maxHeight;
    const std::int64_t from = tooWide ? width : height;
    // The whole-number division can reach 0 for a very thin picture, such as 3000 by 2 within 640
    // by 480, so each side is at least 1.
    auto smaller = create<Bitmap>(std::max(1, static_cast<int>(width * to / from)),
                                  std::max(1, static_cast<int>(height * to / from)), 1, 0xFFFFFF);
    const double factor = static_cast<double>(to) / static_cast<double>(from);
    smaller->draw(*picture, Matrix::scaling(factor, factor));
    return smaller;
}

}  // namespace

// Once a VexaSetting exists, the arguments are ignored.
void AvelleSender::init(DisplayObject& parent, const std::string& gameName, bool isDebug,
                        const std::string& gameId) {
    if (!VexaSetting::existing()) {
        VexaSetting::instance().init(parent, gameName, isDebug, gameId);
    }
}

bool AvelleSender::initialized_finish() {
    return Award_HighScore::initializedFinish();
}

bool AvelleSender::showAvatarButton() {
    return GameInfo::portal != PortalType::PORTAL_TYPE_CHINA && isAvatarAvailable();
}

bool AvelleSender::showAlbumButton() {
    return GameInfo::portal != PortalType::PORTAL_TYPE_CHINA && isAlbumAvailable();
}

// A missing picture throws, while a refused upload returns false and sends the error event.
bool AvelleSender::sendAvatar(const Ref<Bitmap>& /*preview*/, const Ref<Bitmap>& render) {
    if (!render) {
        throw Error("rendering image can't be null!");
    }
    // The lambda may capture by reference because upload calls it before returning.
    return upload(true, [&](const UploadCallback& callback) {
        return AvatarService::saveBitmapData(*render, callback);
    });
}

bool AvelleSender::sendAvatarByMc(AnyDisplay object) {
    if (!object.object) {
        throw Error("rendering image can't be null!");
    }
    return upload(true, [&](const UploadCallback& callback) {
        return AvatarService::saveDrawable(*object.object, callback);
    });
}

bool AvelleSender::send(const Ref<Bitmap>& preview, const Ref<Bitmap>& render, int quality,
                        const std::string& title, const std::string& description) {
    if (!preview || !render) {
        throw Error("preview image or rendering image can't be null!");
    }
    return upload(false, [&](const UploadCallback& callback) {
        return AlbumService::addItem(*limited(render, MAX_WIDTH, MAX_HEIGHT),
                                     *limited(preview, PREVIEW_WIDHT, PREVIEW_HEIGHT), callback,
                                     {quality, title, description});
    });
}

// True means only that the call was made; success or failure follows by event.
bool AvelleSender::upload(bool isAvatar, const std::function<int(const UploadCallback&)>& call) {
    // Set before refusal(), which uses it to choose the service to ask about.
    isAvatar_ = isAvatar;
    if (const std::string_view reason = refusal(); !reason.empty()) {
        Trace("||MFW||", reason);
        dispatchEvent(AVELLE_SENT_ERROR);
        return false;
    }
    callId_ = call({this, &AvelleSender::onReply});
    decided_ = false;
    // The timer of an earlier upload must not fail this one.
    timer_.cancel();
    timer_ = setTimeout(MAX_CONNECT_TIME * 1000, {this, [this] { fail("TimeOut"); }});
    traceWhenDebugging("callbackID", callId_);
    return true;
}

// The empty text means that the upload may go ahead. The checks run in order, so a guest is told
// about the login before any missing service.
std::string_view AvelleSender::refusal() const {
    if (VexaSetting::isSkipped()) {
        return VexaSetting::SKIP_MESSAGE;
    }
    if (User::isGuest()) {
        return "not loggin";
    }
    if (isAvatar_) {
        return isAvatarAvailable() ? "" : "AvatarService is unAvailable";
    }
    return isAlbumAvailable() ? "" : "AlbumService is unAvailable";
}

// Drops a reply that arrives after the timeout, or whose id belongs to an earlier upload.
void AvelleSender::onReply(int callId, const UploadReply& reply) {
    if (decided_ || callId != callId_) {
        Trace("||MFW||", "a reply came too late", reply.errorMessage);
        return;
    }
    // The XML is parsed only if the service reports success. A reply that cannot be parsed still
    // counts as a failure, with its own reason.
    if (!reply.success || !readResult(reply.xml)) {
        fail(reply.success ? "an unreadable reply" : reply.errorMessage);
        return;
    }
    decided_ = true;
    timer_.cancel();
    dispatchEvent(AVELLE_SENT_COMPLETE);
    traceWhenDebugging(concat("onAlbumItemSaved\n\tsuccess: true\n\txml: ", reply.xml), avelleId_,
                       avelleType_);
    if (isAvatar_) {
        Trace("||MFW||", "getActiveAvatarID", AvatarService::getActiveAvatarID());
    }
}

bool AvelleSender::readResult(const std::string& xml) {
    try {
        const XmlElement reply = XmlElement::parse(xml, "the upload's reply");
        avelleId_ = reply.child("result").child("id").text();
        avelleType_ = reply.child("result").child("type").text();
        return true;
    } catch (const DataError&) {
        return false;
    }
}

// Marks the upload as decided before the event goes out, so that a later reply is dropped.
void AvelleSender::fail(const std::string& reason) {
    decided_ = true;
    timer_.cancel();
    dispatchEvent(AVELLE_SENT_ERROR);
    traceWhenDebugging("Upload of album item failed due to " + reason);
}

// Empty until a reply has supplied an id. For an avatar with the id "7" and the kind "a" the path
// ends in "gm/pb/1/a7"; an album item has "2/" in place of "1/".
std::string AvelleSender::addressOf(std::string_view kind) const {
    if (avelleId_.empty()) {
        return {};
    }
    return concat(theSettings().child("avatar").attribute(isDebug() ? "staging" : "live"), "gm/pb/",
                  isAvatar_ ? "1/" : "2/", kind, avelleId_);
}

}  // namespace fuselo
