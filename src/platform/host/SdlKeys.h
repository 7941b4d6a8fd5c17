#pragma once

struct SDL_Keysym;

namespace fuselo {

/// The key's code as the web numbers it, or 0 for a key that has none. Letters follow the keyboard
/// layout where that has Latin ones, and else their position.
int keyCodeOf(const SDL_Keysym& key);

/// The character that the key types, or 0.
char32_t characterOf(const SDL_Keysym& key);

}  // namespace fuselo
