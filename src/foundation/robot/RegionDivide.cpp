/*
 * Tests a cell against four rectangles whose bounds are inclusive and which overlap where x is 6
 * to 10 or y is 5 to 9.
 */
#include "foundation/robot/RegionDivide.h"

namespace fuselo {

namespace {

struct Quarter {
    std::string_view name;
    Cell first;
    Cell last;
};

constexpr Quarter QUARTERS[] = {
    {"Area_A", {0, 0}, {10, 9}},
    {"Area_B", {0, 5}, {10, 14}},
    {"Area_C", {6, 0}, {16, 9}},
    {"Area_D", {6, 5}, {16, 14}},
};

}  // namespace

std::vector<std::string_view> RegionDivide::areaJudge(Cell cell) {
    std::vector<std::string_view> names;
    for (const auto& [name, first, last] : QUARTERS) {
        // Cell (8, 3) gives Area_A and Area_C, (8, 7) gives all four, and (17, 3) gives none.
        if (cell.x >= first.x && cell.x <= last.x && cell.y >= first.y && cell.y <= last.y) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace fuselo
