/*
 * Makes clips and bitmaps by name. An `ArtIndex` finds the definition or the path, and
 * `instantiate` turns a definition into a clip of its bound class or a plain one. The `create`
 * methods throw where the index finds nothing, while `tryCreateSymbol` returns null.
 */
#include "platform/art/Library.h"

#include "platform/art/ArtIndex.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace fuselo {

Library::Library() : index_(std::make_unique<ArtIndex>()) {
    addFolder(assetPath("art"));
}

// Defined here because destroying the `unique_ptr` needs the whole `ArtIndex`, which the header
// only declares.
Library::~Library() = default;

void Library::addFolder(const std::string& folder) {
    index_->addFolder(folder);
}

bool Library::hasSymbol(std::string_view name) const {
    return index_->hasSymbol(name);
}

Ref<Clip> Library::createSymbol(std::string_view name) {
    auto clip = tryCreateSymbol(name);
    if (!clip) {
        throw LookupError(
            concat("the library in ", assetPath("art"), " has no symbol '", name, "'"));
    }
    return clip;
}

Ref<Clip> Library::tryCreateSymbol(std::string_view name) {
    const auto definition = index_->symbol(name);
    return definition ? instantiate(definition) : nullptr;
}

Ref<Clip> Library::instantiate(const Ref<const SymbolDefinition>& definition,
                               std::string_view instanceName) {
    // The class is looked up for each new clip, so a binding has no effect on clips made before
    // it.
    const auto bound = classes_.find(definition->className);
    auto clip = bound == classes_.end() ? create<Clip>() : bound->second();
    clip->setName(instanceName);
    clip->setDefinition(definition);
    // Comes last, so that the clip has its name and definition by then.
    clip->symbolBuilt();
    return clip;
}

bool Library::hasBitmap(std::string_view name) const {
    return index_->bitmapPath(name) != nullptr;
}

Ref<Bitmap> Library::createBitmap(std::string_view name) const {
    const std::string* path = index_->bitmapPath(name);
    if (!path) {
        throw LookupError(concat("the library has no bitmap '", name, "'"));
    }
    return Bitmap::loadPng(*path);
}

void Library::bindClass(const std::string& className, ClipMaker make) {
    // Binding a name again replaces its maker.
    classes_[className] = std::move(make);
}

Library& theLibrary() {
    return perRun<Library>();
}

}  // namespace fuselo
