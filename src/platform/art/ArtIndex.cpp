/*
 * Registers the art files of a folder by name and turns entries into definitions or sheets when
 * they are first asked for. `addFolder` lists sheets and bitmaps, loads the XML files with their
 * templates, and then unfolds each library to register its symbols and armatures. A later request
 * goes through `definitionOf`, which keeps the result; the readers get this index and can ask it
 * for further definitions. Nodes and templates point into the loaded files, which therefore stay
 * in `files_`.
 */
#include "platform/art/ArtIndex.h"

#include "platform/art/ArtReader.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

template <class Map>
std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

// Only a `DataError` is collected. Other exceptions pass through even when there is a list for
// faults.
template <class Work>
void attempt(std::vector<std::string>* faults, Work work) {
    try {
        work();
    } catch (const DataError& error) {
        if (!faults) {
            throw;
        }
        faults->emplace_back(error.what());
    }
}

}  // namespace

void ArtIndex::addFolder(const std::string& folder, std::vector<std::string>* faults) {
    for (const std::string& path : findFiles(folder, ".svg")) {
        attempt(faults, [&] {
            // The file's stem is the name. A second sheet with that stem is refused and the first
            // one stays, while for bitmaps below the later path wins.
            if (!sheets_.emplace(fileStem(path), SheetEntry{path}).second) {
                throw DataError(path, 0, "another sheet has the same name");
            }
        });
    }
    for (const std::string& path : findFiles(folder, ".png")) {
        bitmaps_[fileStem(path)] = path;
    }

    // Templates are known in every file, so all are read before any family is unfolded.
    std::vector<const ArtFile*> added;
    for (const std::string& path : findFiles(folder, ".xml")) {
        // When `addFile` throws, the file is not put in `added`, so none of its symbols or
        // armatures are registered. The templates it had entered before the fault remain.
        attempt(faults, [&] { added.push_back(&addFile(path)); });
    }
    // Made anew for each call: a name that stands twice within one folder is a fault, but a folder
    // added later may replace entries of an earlier one.
    ByName<bool> taken;
    for (const ArtFile* file : added) {
        attempt(faults, [&] { addNames(*file, taken); });
    }
}

const ArtFile& ArtIndex::addFile(const std::string& path) {
    // `files_` is a list because its elements keep their addresses as it grows; templates and
    // nodes hold pointers to them.
    const ArtFile& file = files_.emplace_back(ArtFile{XmlElement::load(path), &templates_});
    if (file.root.name != "library") {
        throw file.root.error("the root of an art file is <library>");
    }
    for (const XmlElement* element : file.root.childrenNamed("template")) {
        const std::string& name = element->attribute("name");
        if (!templates_.emplace(name, std::pair(element, &file)).second) {
            throw element->error(concat("the template '", name, "' stands twice"));
        }
    }
    return file;
}

void ArtIndex::addNames(const ArtFile& file, ByName<bool>& taken) {
    const ArtNode root(file);
    root.allowOnly({"sheet pack"});
    for (const ArtNode& node : root.children()) {
        const std::string name = node.required("name");
        // The tag is part of the key, so a symbol and an armature may have the same name.
        if (!taken.emplace(concat(node.tag(), " ", name), true).second) {
            throw node.error(concat("the ", node.tag(), " '", name, "' stands twice"));
        }
        if (node.tag() == "symbol") {
            // Puts in a fresh entry without a definition, so a replaced symbol is read again from
            // its new node.
            symbols_.insert_or_assign(name, Entry<SymbolDefinition>{node});
        } else if (node.tag() == "armature") {
            armatures_.insert_or_assign(name, Entry<ArmatureDefinition>{node});
            packs_[name] = file.root.attribute("pack");
        } else {
            throw node.error(concat("<", node.tag(), "> cannot stand in <library>"));
        }
    }
}

template <class Definition, class Reader>
Ref<const Definition> ArtIndex::definitionOf(ByName<Entry<Definition>>& entries,
                                             std::string_view name, Reader read) {
    const auto found = entries.find(name);
    if (found == entries.end()) {
        return nullptr;
    }
    auto& entry = found->second;
    if (entry.definition) {
        return entry.definition;
    }
    // The mark is set while `read` runs. If symbol A needs B and B needs A, the second request for
    // A finds it set and throws instead of recursing without end. After a success the mark stays,
    // but the stored definition is returned before it is looked at.
    if (std::exchange(entry.beingRead, true)) {
        throw entry.node.error(concat("'", name, "' contains itself"));
    }
    try {
        entry.definition = read(entry.node, *this);
    } catch (const DataError&) {
        // Without this, the next request would report that the entry contains itself rather than
        // the real fault.
        entry.beingRead = false;
        throw;
    }
    return entry.definition;
}

Ref<const SymbolDefinition> ArtIndex::symbol(std::string_view name) {
    return definitionOf(symbols_, name, readSymbol);
}

Ref<const ArmatureDefinition> ArtIndex::armature(std::string_view name) {
    return definitionOf(armatures_, name, readArmature);
}

Sheet* ArtIndex::sheet(std::string_view name) {
    const auto found = sheets_.find(name);
    if (found == sheets_.end()) {
        return nullptr;
    }
    if (!found->second.sheet) {
        // `readSheets_` is a list, so this pointer stays good when more sheets are read. If
        // reading throws, the pointer is still null and the next request tries again.
        found->second.sheet = &readSheets_.emplace_back(found->second.path);
    }
    return found->second.sheet;
}

const std::string* ArtIndex::bitmapPath(std::string_view name) const {
    const auto found = bitmaps_.find(name);
    return found == bitmaps_.end() ? nullptr : &found->second;
}

std::string ArtIndex::packOf(std::string_view armatureName) const {
    const auto found = packs_.find(armatureName);
    return found == packs_.end() ? std::string() : found->second;
}

std::vector<std::string> ArtIndex::symbolNames() const {
    return keysOf(symbols_);
}

std::vector<std::string> ArtIndex::armatureNames() const {
    return keysOf(armatures_);
}

std::vector<std::string> ArtIndex::sheetNames() const {
    return keysOf(sheets_);
}

std::vector<std::string> ArtIndex::bitmapNames() const {
    return keysOf(bitmaps_);
}

}  // namespace fuselo
