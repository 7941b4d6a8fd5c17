#pragma once

#include <cstdint>
#include <string>

#include "platform/display/Bitmap.h"

namespace fuselo {

/// A time stamp for debug messages, and a bitmap cutter whose keyed cuts are made once and kept
/// until `clearBitmapDataCache`; an unkeyed cut belongs to the caller.
struct Tools {
    /// The local time of day, as "09:05:03:007".
    static std::string getNowTimeAndMileSecond_1();

    /// A bitmap filled with 0xAARRGGBB, with the source drawn from (x, y) into its top-left
    /// `clipWidth` by `clipHeight`. Under a key it is made once, whatever is asked for later.
    static Ref<Bitmap> cutBmp(AnyDisplay source, int width, int height, double x, double y,
                              double clipWidth, double clipHeight, std::uint32_t fill = 0,
                              const std::string& key = {});
    static void clearBitmapDataCache();
};

}  // namespace fuselo
