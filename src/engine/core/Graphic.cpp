/*
 * Combines colour and tint channel by channel; group opacity scales alpha only.
 */
#include "engine/core/Graphic.h"

namespace engine {

Color Graphic::EffectiveColor(float groupAlpha) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * groupAlpha};
}

}  // namespace engine
