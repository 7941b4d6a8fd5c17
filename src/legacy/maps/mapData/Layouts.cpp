/*
 * Turns a text grid into a tree of named display objects and reads cell codes back out of it. The
 * loader finds and reads the file, then the parser splits it into lines and words and translates
 * each sign. A code is kept only as an object's name, so the reader must build the same path that
 * the parser built, and both take the cell part from one helper. Bad input throws a DataError at
 * the first fault found.
 */
#include "legacy/maps/mapData/Layouts.h"

#include <map>

#include "foundation/GameConfig.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"

namespace fuselo::legacy {

namespace {

constexpr std::string_view GRID_NAME = "editorGridMc";

/// The empty text for an unknown sign.
std::string codeOf(const std::string& sign) {
    static const std::map<std::string_view, std::string> CODES{{".", "null"},
                                                               {"#", "fixedProp"},
                                                               {"%", "fixedProp_r"},
                                                               {"x", "unfixedProp_r"},
                                                               {"C", "centerProp"},
                                                               {"+", "holdProp"},
                                                               {"L", "lavaOrgan"},
                                                               {"K", "crocodile"},
                                                               {"A", "portal_1"},
                                                               {"B", "portal_2"},
                                                               {"<", "slidePlat_left"},
                                                               {"^", "slidePlat_up"},
                                                               {">", "slidePlat_right"},
                                                               {"v", "slidePlat_down"},
                                                               {"H<", "toyHand_left"},
                                                               {"H^", "toyHand_up"},
                                                               {"H>", "toyHand_right"},
                                                               {"Hv", "toyHand_down"}};
    // Signs made up of digits need no table entry: "12" becomes "belt_12".
    if (sign.find_first_not_of("0123456789") == std::string::npos) {
        return "belt_" + sign;
    }
    const auto found = CODES.find(sign);
    return found != CODES.end() ? found->second : std::string();
}

// The column comes first, so cell {3, 7} is "grad_3_7". Writing and reading both depend on this
// form.
std::string spriteName(Cell cell) {
    return concat("grad_", std::to_string(cell.x), "_", std::to_string(cell.y));
}

Ref<Container> addSprite(Container& parent, std::string_view name) {
    auto sprite = create<Container>();
    sprite->setName(name);
    parent.addChild(sprite);
    return sprite;
}

}  // namespace

Ref<Clip> Layouts::load(std::string_view name) {
    const std::string file = assetPath(concat("legacy/layouts/", name, ".txt"));
    return parse(readFile(file), file);
}

Ref<Clip> Layouts::parse(std::string_view text, const std::string& file) {
    auto layout = create<Clip>();
    layout->setName(file);
    const Ref<Container> grid = addSprite(*layout, GRID_NAME);
    int lineNumber = 0;
    int row = 0;
    for (const std::string& line : split(text, '\n')) {
        ++lineNumber;
        const std::vector<std::string> signs = words(line);
        if (signs.empty() || signs.front().starts_with("//")) {
            continue;
        }
        // An exact match keeps signs[column] within bounds in the loop below.
        if (signs.size() != GameConfig::MAP_WIDTH) {
            throw DataError(file, lineNumber, "a row needs 17 cells");
        }
        for (int column = 0; column < GameConfig::MAP_WIDTH; ++column) {
            const std::string code = codeOf(signs[column]);
            if (code.empty()) {
                throw DataError(file, lineNumber, concat("unknown sign '", signs[column], "'"));
            }
            // The inner call makes the cell's sprite and the outer one adds a child named after
            // the code. "C" in column 3 of row 7 gives editorGridMc, grad_3_7, centerProp.
            addSprite(*addSprite(*grid, spriteName({column, row})), code);
        }
        ++row;
    }
    if (row != GameConfig::MAP_HEIGHT) {
        throw DataError(file, 0, "a layout needs 15 rows");
    }
    return layout;
}

std::string Layouts::codeAt(const Clip& layout, Cell cell) {
    const std::string path = concat(GRID_NAME, ".", spriteName(cell));
    const Ref<Container> sprite = layout.find<Container>(path);
    // A cell outside the grid has no sprite, and back() on an empty list would be undefined, so
    // both are ruled out first.
    if (!sprite || sprite->numChildren() == 0) {
        throw DataError(layout.name(), 0, "no cell code in " + path);
    }
    return sprite->children().back()->name();
}

}  // namespace fuselo::legacy
