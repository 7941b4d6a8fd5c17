#pragma once

#include <string>
#include <string_view>

#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"

namespace fuselo {

class Library;
class SoundChannel;

/// A sound of the library, ready to be played.
struct LibrarySound {
    /// Null without a sound device.
    Ref<SoundChannel> play(int times = 1) const;

    std::string name;
};

/// Makes new instances of library art by name, from `domain` or else from `currentDomain`. An
/// unknown name is a `LookupError`, and the name of another kind of thing a `TypeError`.
struct Attach {
    static Ref<DisplayObject> getDisplayObject(std::string_view name, Library* domain = nullptr);
    static Ref<Container> getSprite(std::string_view name, Library* domain = nullptr);
    static Ref<Clip> getReel(std::string_view name, Library* domain = nullptr);

    static Ref<Bitmap> getBitmapData(std::string_view name, bool cache = false,
                                     Library* domain = nullptr);
    static void clearBitmapDataCache();

    static LibrarySound getSound(std::string_view name);

    /// The run's own library until another is set; null goes back to it.
    static Library& currentDomain();
    static void setCurrentDomain(Library* domain);
};

}  // namespace fuselo
