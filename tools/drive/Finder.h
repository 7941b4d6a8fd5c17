#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace fuselo::drive {

/// The objects that show and pass the test, back to front. What is hidden, wholly transparent or
/// off the picture does not show.
std::vector<DisplayObject*> findShowing(const std::function<bool(const DisplayObject&)>& test);

/// The topmost showing object of that symbol or instance name, or null.
DisplayObject* findShowing(std::string_view name);

/// A point of the picture at which the pointer reaches the object; its middle if there is none.
Point aimAt(DisplayObject& object);

/// The symbols that make up the screens, back to front. `legacyArena` is left out, like the arena
/// of the current engine.
std::vector<std::string> showingScreens(const DisplayObject* legacyArena = nullptr);

}  // namespace fuselo::drive
