#pragma once

#include "platform/display/DisplayObject.h"

namespace fuselo {

/// Hover and pressed looks for a control whose frames mean something else: `face` turns warmer
/// while the pointer is on `target`, and darker while it is held there. The listeners are
/// `owner`'s, which must keep `face` alive.
void tintUnderPointer(Object* owner, DisplayObject& target, DisplayObject& face);

}  // namespace fuselo
