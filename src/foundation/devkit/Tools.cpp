/*
 * Formats the time of day and cuts bitmaps out of display objects. Keyed cuts are shared through a
 * map kept per run, so drawing on one changes it for every holder.
 */
#include "foundation/devkit/Tools.h"

#include <ctime>
#include <iomanip>
#include <map>
#include <sstream>

#include "platform/display/Shape.h"
#include "platform/host/Host.h"

namespace fuselo {
namespace {

struct CutBitmaps {
    std::map<std::string, Ref<Bitmap>> byKey;
};

}  // namespace

std::string Tools::getNowTimeAndMileSecond_1() {
    const std::int64_t milliseconds = theHost().wallClockMilliseconds();
    const std::time_t seconds = milliseconds / 1000;
    std::ostringstream text;
    text << std::put_time(std::localtime(&seconds), "%H:%M:%S:") << std::setfill('0')
         << std::setw(3) << milliseconds % 1000;
    return text.str();
}

Ref<Bitmap> Tools::cutBmp(AnyDisplay source, int width, int height, double x, double y,
                          double clipWidth, double clipHeight, std::uint32_t fill,
                          const std::string& key) {
    auto& cache = perRun<CutBitmaps>().byKey;
    // An empty key is never stored, so an unkeyed cut always misses here.
    if (const auto found = cache.find(key); found != cache.end()) {
        return found->second;
    }
    auto bitmap = create<Bitmap>(width, height);
    // The top byte is the opacity: 0x80FF0000 paints FF0000 at 128 / 255, about one half. At 0
    // there is nothing to paint.
    if (const std::uint32_t alpha = fill >> 24U; alpha > 0) {
        const auto ground = create<Shape>();
        ground->fillRect({0, 0, static_cast<double>(width), static_cast<double>(height)},
                         fill & 0xFFFFFFU, alpha / 255.0);
        bitmap->draw(ground);
    }
    // Shifting by (-x, -y) brings the source point (x, y) to the bitmap's corner, where the clip
    // begins.
    bitmap->draw(source, Matrix::translation(-x, -y), {}, Rect{0, 0, clipWidth, clipHeight});
    if (!key.empty()) {
        cache[key] = bitmap;
    }
    return bitmap;
}

void Tools::clearBitmapDataCache() {
    perRun<CutBitmaps>().byKey.clear();
}

}  // namespace fuselo
