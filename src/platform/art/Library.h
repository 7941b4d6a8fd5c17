#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"

namespace fuselo {

class ArtIndex;

/// The run's art, by exact name. It starts with `assets/art`; see docs/art.md for the formats.
class Library {
public:
    using ClipMaker = std::function<Ref<Clip>()>;

    Library();
    ~Library();

    /// Adds the art of one more folder. Its names replace those that were there.
    void addFolder(const std::string& folder);

    bool hasSymbol(std::string_view name) const;

    /// A new instance on its first frame. An unknown name is a `LookupError`.
    Ref<Clip> createSymbol(std::string_view name);

    /// The same, but null for an unknown name.
    Ref<Clip> tryCreateSymbol(std::string_view name);

    /// Builds the clip of a definition, as its bound class if it has one.
    Ref<Clip> instantiate(const Ref<const SymbolDefinition>& definition,
                          std::string_view instanceName = {});

    bool hasBitmap(std::string_view name) const;
    Ref<Bitmap> createBitmap(std::string_view name) const;

    /// Symbols with `class="className"` are built by `make`. Without it they are plain clips.
    void bindClass(const std::string& className, ClipMaker make);

    template <class T>
    void bindClass(const std::string& className) {
        bindClass(className, [] { return create<T>(); });
    }

    ArtIndex& index() const { return *index_; }

private:
    std::unique_ptr<ArtIndex> index_;
    std::map<std::string, ClipMaker, std::less<>> classes_;
};

/// The library of this run.
Library& theLibrary();

}  // namespace fuselo
