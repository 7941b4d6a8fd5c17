/*
 * Loads the art and sound assets just to see whether that fails, and gathers the error messages
 * into one list. Each name is tried separately, so one broken asset does not hide the rest. The
 * index is kept from the first folder to the second, which is why the order of the folders
 * matters.
 */
#include "ArtCheck.h"

#include <algorithm>

#include "platform/art/ArtIndex.h"
#include "platform/core/Files.h"
#include "platform/display/Bitmap.h"
#include "platform/sound/SilentDevice.h"

namespace fuselo {

namespace {

template <class Load>
void loadEach(const std::vector<std::string>& names, std::vector<std::string>& faults, Load load) {
    for (const std::string& name : names) {
        try {
            load(name);
        } catch (const Error& error) {
            // Names that share a broken part, or come up again in the second pass, can raise the
            // same message, which is listed once.
            if (std::ranges::find(faults, error.what()) == faults.end()) {
                faults.emplace_back(error.what());
            }
        }
    }
}

}  // namespace

std::vector<std::string> checkArt() {
    std::vector<std::string> faults;
    ArtIndex index;

    // The earlier engine's art replaces some names, so the game's own is checked before it comes.
    for (const char* folder : {"art", "legacy"}) {
        index.addFolder(assetPath(folder), &faults);
        loadEach(index.sheetNames(), faults, [&](const std::string& name) {
            Sheet* sheet = index.sheet(name);
            for (const std::string& id : sheet->ids()) {
                sheet->drawing(id);
            }
        });
        loadEach(index.symbolNames(), faults, [&](const auto& name) { index.symbol(name); });
        loadEach(index.armatureNames(), faults, [&](const auto& name) { index.armature(name); });
    }
    // The loops find no fault in an empty list, so missing art has to be reported explicitly.
    if (index.symbolNames().empty()) {
        faults.push_back(assetPath("art") + ": there is no art");
    }
    loadEach(findFiles(assetPath(), ".png"), faults, Bitmap::loadPng);
    loadEach(findFiles(assetPath(), ".ogg"), faults, oggSeconds);
    return faults;
}

}  // namespace fuselo
