#pragma once

#include <string>

#include "platform/art/Library.h"
#include "platform/core/Files.h"
#include "platform/host/Host.h"

namespace fuselo {

/// Drawings for small scenes: `dot` is 20 across with its stroke, `bar` 30 by 10 from its origin.
constexpr const char* TEST_SHEET = R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="2">
  <defs>
    <g id="dot"><circle r="9" fill="#f00" stroke="#000"/></g>
    <g id="bar"><rect width="30" height="10" fill="#00f"/></g>
    <g id="veil"><g opacity=".5"><rect x="-8" y="-4" width="16" height="8" fill="#0f0"/></g></g>
  </defs>
</svg>)";

/// Adds the content of a `<library>` element, and a sheet for it, to the running host's library.
/// The content begins on line 1 of `test.xml`.
inline void addTestArt(const std::string& library, const std::string& sheet = TEST_SHEET) {
    const std::string folder = theHost().dataFolder() + "/art";
    writeFileSafely(folder + "/test.svg", sheet);
    writeFileSafely(folder + "/test.xml",
                    R"(<library sheet="test" pack="test">)" + library + "</library>");
    theLibrary().addFolder(folder);
}

}  // namespace fuselo
