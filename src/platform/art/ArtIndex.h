#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/art/ArtNode.h"
#include "platform/art/Definitions.h"
#include "platform/art/Sheet.h"

namespace fuselo {

/// Knows which file holds what, and reads each symbol, armature and sheet when it is first wanted.
class ArtIndex {
public:
    /// With `faults`, a file that cannot be read is noted there and passed over; else it throws.
    void addFolder(const std::string& folder, std::vector<std::string>* faults = nullptr);

    /// Each of these answers null for an unknown name.
    Ref<const SymbolDefinition> symbol(std::string_view name);
    Ref<const ArmatureDefinition> armature(std::string_view name);
    Sheet* sheet(std::string_view name);
    const std::string* bitmapPath(std::string_view name) const;

    bool hasSymbol(std::string_view name) const { return symbols_.contains(name); }

    /// The pack that an armature is loaded with, or the empty text.
    std::string packOf(std::string_view armatureName) const;

    std::vector<std::string> symbolNames() const;
    std::vector<std::string> armatureNames() const;
    std::vector<std::string> sheetNames() const;
    std::vector<std::string> bitmapNames() const;

private:
    template <class Definition>
    struct Entry {
        ArtNode node;
        Ref<const Definition> definition;
        bool beingRead = false;
    };

    struct SheetEntry {
        std::string path;
        Sheet* sheet = nullptr;
    };

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    template <class Definition, class Reader>
    Ref<const Definition> definitionOf(ByName<Entry<Definition>>& entries, std::string_view name,
                                       Reader read);

    const ArtFile& addFile(const std::string& path);
    void addNames(const ArtFile& file, ByName<bool>& taken);

    std::list<ArtFile> files_;
    std::list<Sheet> readSheets_;
    ArtFile::Templates templates_;
    ByName<Entry<SymbolDefinition>> symbols_;
    ByName<Entry<ArmatureDefinition>> armatures_;
    ByName<SheetEntry> sheets_;
    ByName<std::string> bitmaps_;
    ByName<std::string> packs_;
};

}  // namespace fuselo
