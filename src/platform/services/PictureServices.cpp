/*
 * Stores avatars and album items as PNG files and answers each upload through a timer. Both
 * services take the same path: `newPictureId` draws a number, `savePicture` writes, the store gets
 * its entry if that worked, and `replyLater` flushes the store and schedules the callback. The
 * picture's id comes from a counter in the store, and the call id that the caller gets back from a
 * separate one.
 */
#include "platform/services/PictureServices.h"

#include <algorithm>
#include <limits>

#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/services/VexaGamesServices.h"
#include "platform/storage/Storage.h"

namespace fuselo {
namespace {

using Answer = ServiceConditions::Answer;

struct Calls {
    int count = 0;
};

VexaGamesServices& services() {
    return VexaGamesServices::getInstance();
}

int newPictureId() {
    StoreValue& last = services().store().data["lastPictureId"];
    // Counts from 1 and wraps without overflow: the largest int modulo itself is 0, so 1 follows.
    // That leaves 0 free to mean no avatar in `getActiveAvatarID`.
    const int id = last.integer().value_or(0) % std::numeric_limits<int>::max() + 1;
    last = id;
    return id;
}

bool savePicture(const std::string& name, const Bitmap& picture) {
    const Answer answer = services().conditions.uploads;
    const std::string folder = theHost().dataFolder();
    return answer != Answer::Failure && !folder.empty() &&
           writeFileSafely(concat(folder, "/", name, ".png"), picture.encodePng());
}

int replyLater(bool saved, int pictureId, std::string_view type, const UploadCallback& callback) {
    const ServiceConditions& conditions = services().conditions;
    UploadReply reply{saved};
    // A garbled answer counts as a success but leaves `xml` empty.
    if (!saved) {
        reply.errorMessage = "the picture could not be written";
    } else if (conditions.uploads != Answer::Garbled) {
        reply.xml = concat("<reply><result><id>", std::to_string(pictureId), "</id><type>", type,
                           "</type></result></reply>");
    }
    // Needed after a failed write too, because the id counter has moved on by then.
    services().store().flush();

    const int callId = ++perRun<Calls>().count;
    // On silence the caller still gets a call id, and the picture stays saved, but the callback
    // does not run.
    if (conditions.uploads != Answer::Silence) {
        // The timer runs after this function has returned, so the handler holds copies of the
        // callback and the reply.
        setTimeout(conditions.uploadDelaySeconds * 1000,
                   {&services(), [callback, callId, reply] { callback(callId, reply); }});
    }
    return callId;
}

}  // namespace

bool AvatarService::isAvailable() {
    return services().isReady();
}

int AvatarService::saveBitmapData(const Bitmap& picture, const UploadCallback& callback) {
    const int id = newPictureId();
    const bool saved = savePicture("avatar", picture);
    // A failed write leaves the former avatar's id in force.
    if (saved) {
        services().store().data["avatarId"] = id;
    }
    return replyLater(saved, id, "avatar", callback);
}

int AvatarService::saveDrawable(DisplayObject& object, const UploadCallback& callback) {
    // Rounding outwards keeps edges that cover part of a pixel, and the minimum of 1 gives an
    // empty object a valid bitmap.
    const Rect bounds = object.localBounds().roundedOut();
    Bitmap picture(std::max(1, static_cast<int>(bounds.width)),
                   std::max(1, static_cast<int>(bounds.height)));
    // Moves the object's top left corner to the bitmap's origin: bounds that start at -12 are
    // shifted by 12.
    picture.draw(&object, Matrix::translation(-bounds.x, -bounds.y));
    return saveBitmapData(picture, callback);
}

int AvatarService::getActiveAvatarID() {
    return services().store().data.get("avatarId").integer().value_or(0);
}

bool AlbumService::isAvailable() {
    return services().isReady();
}

int AlbumService::addItem(const Bitmap& render, const Bitmap& preview,
                          const UploadCallback& callback, const Options& options) {
    const int id = newPictureId();
    const std::string name = "album/" + std::to_string(id);
    // The preview is not tried once the render has failed, and the texts are entered when both are
    // written.
    const bool saved = savePicture(name, render) && savePicture(name + "-preview", preview);
    if (saved) {
        services().store().data["album"][std::to_string(id)] =
            StoreValue::Table{{"title", options.title}, {"description", options.description}};
    }
    return replyLater(saved, id, "album", callback);
}

}  // namespace fuselo
