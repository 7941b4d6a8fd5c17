/*
 * Supplies the fragment shader and, for each picture, the eight numbers it reads; the order of the
 * values in activate must match the indices used in source.
 */
#include "engine/match/filters/SpotLightFilter.h"

#include "platform/core/Chance.h"

namespace fuselo {

namespace {

std::array<float, 4> vec4(double x, double y, double z, double w) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
            static_cast<float>(w)};
}

}  // namespace

std::string SpotLightFilter::source() const {
    // The vertical offset counts twice, which flattens the spot.
    return R"(
        vec4 shade(vec4 texel, vec2 uv) {
            float amount = constants[1].x;
            float exponent = constants[1].y;
            float halfSize = constants[1].w * constants[1].z;
            vec2 offset = uv - constants[0].xy - halfSize;
            float reach = length(offset.xyy) / length(vec3(halfSize));
            float darkness = clamp(amount * pow(max(reach, 1e-9), exponent), 0.0, 1.0);
            return vec4(texel.rgb * (1.0 - darkness), texel.a);
        })";
}

FragmentFilter::Constants SpotLightFilter::activate(double width, double height) {
    // The shader takes this half off again, so the offset it measures runs from the centre itself.
    // With a size of 0.25, a point 0.125 * sqrt(3), about 0.217, of the width to the side has a
    // reach of 1 and darkens by the plain amount, capped at 1.
    const double half = size / 2;
    const double exponent = useFlicker ? radius * randomReal() : radius;
    return {vec4(centerX / width - half, centerY / height - half, 1, 1),
            vec4(amount, exponent, 0.5, size)};
}

}  // namespace fuselo
