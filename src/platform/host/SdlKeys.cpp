/*
 * Turns SDL's key events into key codes and typed characters. A key code comes from the layout's
 * symbol where that is a Latin letter, and otherwise mostly from the key's position, looked up
 * first in the runs and then among the single keys. The typed character builds on that code, so
 * that letter keys give Latin letters under other scripts too.
 */
#include "platform/host/SdlKeys.h"

#include <array>

#include <SDL_keyboard.h>

#include "platform/input/InputEvents.h"

namespace fuselo {

namespace {

/// Keys from `first` to `last` have the codes from `code` on.
struct KeyRun {
    SDL_Scancode first;
    SDL_Scancode last;
    int code;
};

// In a run both numberings must rise by one from key to key: F5 is four past F1 and gets Key::F1 +
// 4. SDL numbers 0 after 9, on the keypad too, so both zeros stand among the single keys.
constexpr std::array KEY_RUNS{
    KeyRun{SDL_SCANCODE_A, SDL_SCANCODE_Z, 'A'},
    KeyRun{SDL_SCANCODE_1, SDL_SCANCODE_9, '1'},
    KeyRun{SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::NUMPAD_0 + 1},
    KeyRun{SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1},
};

constexpr std::pair<SDL_Scancode, int> SINGLE_KEYS[] = {
    // NOLINT(modernize-avoid-c-arrays)
    {SDL_SCANCODE_0, '0'},
    {SDL_SCANCODE_KP_0, Key::NUMPAD_0},
    {SDL_SCANCODE_BACKSPACE, Key::BACKSPACE},
    {SDL_SCANCODE_TAB, Key::TAB},
    {SDL_SCANCODE_RETURN, Key::ENTER},
    {SDL_SCANCODE_KP_ENTER, Key::ENTER},
    {SDL_SCANCODE_LSHIFT, Key::SHIFT},
    {SDL_SCANCODE_RSHIFT, Key::SHIFT},
    {SDL_SCANCODE_LCTRL, Key::CONTROL},
    {SDL_SCANCODE_RCTRL, Key::CONTROL},
    {SDL_SCANCODE_LALT, Key::ALT},
    {SDL_SCANCODE_RALT, Key::ALT},
    {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, Key::ESCAPE},
    {SDL_SCANCODE_SPACE, Key::SPACE},
    {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, Key::LEFT},
    {SDL_SCANCODE_UP, Key::UP},
    {SDL_SCANCODE_RIGHT, Key::RIGHT},
    {SDL_SCANCODE_DOWN, Key::DOWN},
    {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_EQUALS, 187},
    {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_PERIOD, 190},
    {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192},
    {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_APOSTROPHE, 222},
};

constexpr int LAST_ASCII = '~';

bool isLetter(int character) {
    // SDL's symbols for letter keys are lower case whatever the modifiers, so capitals need no
    // test.
    return character >= 'a' && character <= 'z';
}

int codeAt(SDL_Scancode position) {
    for (const KeyRun& run : KEY_RUNS) {
        if (position >= run.first && position <= run.last) {
            return run.code + (position - run.first);
        }
    }
    for (const auto& [single, code] : SINGLE_KEYS) {
        if (single == position) {
            return code;
        }
    }
    return 0;
}

}  // namespace

int keyCodeOf(const SDL_Keysym& key) {
    if (isLetter(key.sym)) {
        // On a French layout the key in Q's place has the symbol 'a' and gives 'A', 65.
        return key.sym - 'a' + 'A';
    }
    // Where a Latin layout has a sign in a letter's place, the letter is another key's.
    const bool inLetterPlace = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    if (inLetterPlace && key.sym > ' ' && key.sym <= LAST_ASCII) {
        // On a French layout the key in M's place has the symbol ',' and gets 188 instead of a
        // second 'M'.
        return codeAt(key.sym == ',' ? SDL_SCANCODE_COMMA : SDL_SCANCODE_SEMICOLON);
    }
    // Letters of other scripts come here as well: a Cyrillic symbol lies above '~', so the key in
    // A's place gives 'A'.
    return codeAt(key.scancode);
}

char32_t characterOf(const SDL_Keysym& key) {
    const int code = keyCodeOf(key);
    if (code >= 'A' && code <= 'Z') {
        // Shift and Caps Lock cancel each other out, so just one of them must be on for a capital.
        const bool capital = ((key.mod & KMOD_SHIFT) != 0) != ((key.mod & KMOD_CAPS) != 0);
        return capital ? code : code - 'A' + 'a';
    }
    // SDL sets this bit in the symbols of keys without a character, such as the arrows, whose
    // remaining bits are only a scancode.
    return (key.sym & SDLK_SCANCODE_MASK) != 0 ? 0 : key.sym;
}

}  // namespace fuselo
