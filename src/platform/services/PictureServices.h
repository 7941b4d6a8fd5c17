#pragma once

#include <string>

#include "platform/display/Bitmap.h"

namespace fuselo {

/// On success `xml` holds a `result` element with the picture's `id` and `type`.
struct UploadReply {
    bool success = false;
    std::string errorMessage;
    std::string xml;
};

/// Called once, in a later turn, with the call id that the upload answered.
using UploadCallback = Callback<int, const UploadReply&>;

/// Keeps the avatar as "avatar.png" in the data folder.
struct AvatarService {
    static bool isAvailable();
    static int saveBitmapData(const Bitmap& picture, const UploadCallback& callback);
    static int saveDrawable(DisplayObject& object, const UploadCallback& callback);

    /// 0 while there is none.
    static int getActiveAvatarID();
};

/// Keeps each item as two pictures in the data folder's "album", and its texts in the store.
struct AlbumService {
    struct Options {
        /// Without effect on a PNG, which loses nothing.
        int encodingQuality = 100;
        std::string title;
        std::string description;
    };

    static bool isAvailable();
    static int addItem(const Bitmap& render, const Bitmap& preview, const UploadCallback& callback,
                       const Options& options);
};

/// Whether a log-in screen must carry the picture services' own marks.
struct BusinessRequirements {
    static constexpr bool showAvatarBranding = false;
    static constexpr bool showAlbumBranding = false;
};

}  // namespace fuselo
