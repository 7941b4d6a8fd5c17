#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace fuselo {
class Bitmap;
}

namespace fuselo::legacy {

/// The run's cache of small animations as images: every third frame, drawn once for each name.
class PixelList {
public:
    using Images = std::vector<Ref<Bitmap>>;

    static PixelList& instance();

    /// The images of that name, each one cell large plus the extra size. Only the first call for a
    /// name looks at the other arguments. A source that is no container gives no images.
    Images checkOut(std::string_view name, AnyDisplay source, const Matrix& matrix = {},
                    int extraWidth = 0, int extraHeight = 0);

    /// Forgets every name. Clips that play keep their images.
    void clear() { allList_.clear(); }

private:
    std::map<std::string, Images, std::less<>> allList_;
};

}  // namespace fuselo::legacy
