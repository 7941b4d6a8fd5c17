/*
 * Turns names into new display objects, bitmaps and playable sounds, and checks each name first so
 * that a miss ends in an exception. Display objects and sprites both take the path through
 * `getReel`, while bitmaps have their own path with an optional cache. The current domain and the
 * cached bitmaps are kept per run.
 */
#include "foundation/devkit/Attach.h"

#include <map>

#include "platform/art/Library.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/sound/Sound.h"

namespace fuselo {
namespace {

struct AttachState {
    Library* domain = nullptr;
    std::map<std::string, Ref<Bitmap>, std::less<>> bitmaps;
};

Library& orCurrent(Library* domain) {
    return domain ? *domain : Attach::currentDomain();
}

// Callers come here only after the wanted kind was not found, so a hit under some kind means the
// name is of the wrong kind.
[[noreturn]] void refuse(std::string_view name, std::string_view kind, const Library& library) {
    if (library.hasSymbol(name) || library.hasBitmap(name) || theSounds().has(name)) {
        throw TypeError(concat("\"", name, "\" is not a ", kind));
    }
    throw LookupError(concat("the library has no ", kind, " \"", name, "\""));
}

}  // namespace

Ref<SoundChannel> LibrarySound::play(int times) const {
    return theSounds().play(name, times);
}

Ref<DisplayObject> Attach::getDisplayObject(std::string_view name, Library* domain) {
    return getReel(name, domain);
}

Ref<Container> Attach::getSprite(std::string_view name, Library* domain) {
    return getReel(name, domain);
}

Ref<Clip> Attach::getReel(std::string_view name, Library* domain) {
    Library& library = orCurrent(domain);
    if (!library.hasSymbol(name)) {
        refuse(name, "symbol", library);
    }
    return library.createSymbol(name);
}

Ref<Bitmap> Attach::getBitmapData(std::string_view name, bool cache, Library* domain) {
    auto& bitmaps = perRun<AttachState>().bitmaps;
    // The cache goes by name alone, so a hit ignores `domain`. Without `cache` it is neither read
    // nor filled, and the caller gets a bitmap of its own.
    if (const auto found = bitmaps.find(name); cache && found != bitmaps.end()) {
        return found->second;
    }
    const Library& library = orCurrent(domain);
    if (!library.hasBitmap(name)) {
        refuse(name, "bitmap", library);
    }
    Ref<Bitmap> bitmap = library.createBitmap(name);
    if (cache) {
        bitmaps.emplace(name, bitmap);
    }
    return bitmap;
}

void Attach::clearBitmapDataCache() {
    perRun<AttachState>().bitmaps.clear();
}

LibrarySound Attach::getSound(std::string_view name) {
    if (!theSounds().has(name)) {
        refuse(name, "sound", currentDomain());
    }
    return {std::string(name)};
}

Library& Attach::currentDomain() {
    Library* domain = perRun<AttachState>().domain;
    return domain ? *domain : theLibrary();
}

// Only the pointer is kept, so the library must live for as long as it is the current one.
void Attach::setCurrentDomain(Library* domain) {
    perRun<AttachState>().domain = domain;
}

}  // namespace fuselo
