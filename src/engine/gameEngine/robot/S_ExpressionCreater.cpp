/*
 * Renders library faces into bitmaps and hands them out as playable clips. getExpressionClip looks
 * a face up in a cache kept per run, drawFace fills a miss by stepping the face's animated parts
 * together, and drawFrame paints each step. The frames stay cached until clear, while each request
 * gets a clip of its own.
 */
#include "engine/gameEngine/robot/S_ExpressionCreater.h"

#include <algorithm>
#include <map>

#include "foundation/GameConfig.h"
#include "foundation/devkit/Attach.h"
#include "foundation/tool/Rasteriser.h"
#include "foundation/tool/ReelProxy.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Clip.h"

namespace fuselo {

namespace {

constexpr int FACES_PER_ROBOT = 4;

/// How far a face may reach to the left of its origin and above it.
constexpr double MARGIN = 10;

struct Faces {
    std::map<std::string, ReelTexture> expressionCache;
};

// A clip with several frames is taken whole, and its children are not searched. A one-frame clip
// is searched only if it has more than one child, a plain container in any case.
void collectAnimatedParts(const Container& parent, std::vector<Ref<Clip>>& parts) {
    for (const auto& child : parent.children()) {
        const auto clip = std::dynamic_pointer_cast<Clip>(child);
        const auto container = std::dynamic_pointer_cast<Container>(child);
        if (clip && clip->totalFrames() > 1) {
            parts.push_back(clip);
        } else if (container && (!clip || clip->numChildren() > 1)) {
            collectAnimatedParts(*container, parts);
        }
    }
}

// The margin is added before scaling, so it grows with the picture: a width of 30 at scale 2 gives
// (30 + 10) * 2 = 80 pixels.
Ref<Bitmap> drawFrame(const Ref<Clip>& symbol, int scale) {
    const auto pixels = [scale](double size) {
        return static_cast<int>(std::ceil((size + MARGIN) * scale));
    };
    auto frame = create<Bitmap>(pixels(symbol->width()), pixels(symbol->height()), scale);
    frame->draw(symbol, Matrix::translation(MARGIN, MARGIN).then(Matrix::scaling(scale, scale)));
    prepareForMatch(*frame);
    return frame;
}

ReelTexture drawFace(int robotNumber, int expressionNumber, Direction direction) {
    const auto symbol =
        Attach::getReel(direction == Direction::DOWN ? "Art_front_exp" : "Art_side_exp");
    // Robot 2 with expression 3 stops at frame (2 - 1) * 4 + 3 = 7. An expression above 4 would
    // land on the next robot's faces.
    symbol->gotoAndStop((robotNumber - 1) * FACES_PER_ROBOT + expressionNumber);
    std::vector<Ref<Clip>> parts;
    if (const auto face = symbol->childAs<Container>(0)) {
        collectAnimatedParts(*face, parts);
    }

    // The last frame of the shortest part closes its loop, and is left out.
    const int frames =
        parts.empty() ? 1 : std::ranges::min(parts, {}, &Clip::totalFrames)->totalFrames() - 1;
    ReelTexture texture{.scale = GameConfig::ASSET_SCALE};
    for (int frame = 1; frame <= frames; ++frame) {
        for (const auto& part : parts) {
            part->gotoAndStop(frame);
        }
        texture.displays.push_back(drawFrame(symbol, texture.scale));
        // Cancels the shift that drawFrame gave the picture, in units from before the scaling.
        texture.zeroPoints.push_back({-MARGIN, -MARGIN});
    }
    return texture;
}

}  // namespace

Ref<ReelProxy> S_ExpressionCreater::getExpressionClip(int robotNumber, int expressionNumber,
                                                      Direction direction) {
    // The dashes keep pairs such as 1, 11 and 11, 1 apart.
    const std::string key = concat(std::to_string(robotNumber), "-",
                                   std::to_string(expressionNumber), "-", nameOf(direction));
    auto& cache = perRun<Faces>().expressionCache;
    if (!cache.contains(key)) {
        cache.emplace(key, drawFace(robotNumber, expressionNumber, direction));
    }
    auto clip = create<ReelProxy>(cache.at(key));
    clip->setName(key);
    clip->setSmoothing(true);
    return clip;
}

void S_ExpressionCreater::clear() {
    perRun<Faces>().expressionCache.clear();
}

}  // namespace fuselo
