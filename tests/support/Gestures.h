/*
 * Builds clicks, key taps and typing from single input calls, with each press released at once and
 * no frame run in between.
 */
#pragma once

#include <cctype>
#include <string_view>

#include "platform/input/Input.h"

namespace fuselo {

inline void clickAt(Point point) {
    theInput().pointerMove(point);
    theInput().pointerDown();
    theInput().pointerUp();
}

/// Clicks the middle of the object, which something else may cover.
inline void clickOn(AnyDisplay object) {
    clickAt(object.object->localToGlobal(object.object->localBounds().center()));
}

inline void tapKey(int keyCode, char32_t character = 0) {
    theInput().keyDown(keyCode, character);
    theInput().keyUp(keyCode);
}

inline void typeText(std::string_view text) {
    for (const char letter : text) {
        // The key code comes from the capital and the character from the letter itself: 'a' is
        // sent as 65 and 97.
        tapKey(std::toupper(letter), static_cast<char32_t>(letter));
    }
}

}  // namespace fuselo
