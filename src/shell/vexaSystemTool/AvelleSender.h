#pragma once

#include <string>
#include <string_view>

#include "foundation/IDestroyable.h"
#include "platform/core/Time.h"
#include "platform/services/PictureServices.h"
#include "shell/Versions.h"

namespace fuselo {

/// Uploads one picture as the avatar or as an album item, and sends exactly one of its two events
/// for it. A refused upload sends the error within the call, which then answers false. Make it with
/// `create`, so that a listener may drop it. A missing picture is an `Error`.
class AvelleSender : public EventDispatcher, public IDestroyable {
public:
    static constexpr std::string_view VERSION = framework_internal::VERSION;
    static constexpr std::string_view AVELLE_SENT_COMPLETE = "AVELLE_SENT_COMPLETE";
    static constexpr std::string_view AVELLE_SENT_ERROR = "AVELLE_SENT_ERROR";

    /// In seconds.
    static constexpr int MAX_CONNECT_TIME = 30;

    /// Connects to the services if nothing has yet.
    static void init(DisplayObject& parent, const std::string& gameName, bool isDebug = false,
                     const std::string& gameId = {});
    static bool initialized_finish();
    static bool isAvatarAvailable() { return AvatarService::isAvailable(); }
    static bool isAlbumAvailable() { return AlbumService::isAvailable(); }
    static bool showAvatarButton();
    static bool showAlbumButton();
    static constexpr bool showAvatarBrandingInErrorWithLoginScreen =
        BusinessRequirements::showAvatarBranding;
    static constexpr bool showAlbumBrandingInErrorWithLoginScreen =
        BusinessRequirements::showAlbumBranding;

    /// The avatar service takes only the render.
    bool sendAvatar(const Ref<Bitmap>& preview, const Ref<Bitmap>& render);
    bool sendAvatarByMc(AnyDisplay object);

    /// Adds an album item, with the render shrunk to 640 by 480 and the preview to 320 by 240.
    bool send(const Ref<Bitmap>& preview, const Ref<Bitmap>& render, int quality = 100,
              const std::string& title = {}, const std::string& description = {});

    /// The empty text before an upload has succeeded.
    std::string previewUrl() const { return addressOf("preview/"); }
    std::string renderingUrl() const { return addressOf("rendering/"); }

    /// An upload under way goes on, and tells whoever still listens.
    void destroy() override {}

private:
    bool upload(bool isAvatar, const std::function<int(const UploadCallback&)>& call);
    std::string_view refusal() const;
    void onReply(int callId, const UploadReply& reply);
    bool readResult(const std::string& xml);
    void fail(const std::string& reason);
    std::string addressOf(std::string_view kind) const;

    Timer timer_;
    int callId_ = 0;
    bool isAvatar_ = false;
    bool decided_ = false;
    std::string avelleId_;
    std::string avelleType_;
};

}  // namespace fuselo
