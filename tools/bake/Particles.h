#pragma once
// The small figures the card effects emit (and the effect thumbnails show), one per effect after
// the first, which has none.
#include "Paint.h"

#include <array>
#include <string_view>

enum class ParticleKind { Spark, Snow, Heart, Bubble, Flower, Flame };

struct ParticleInfo {
    ParticleKind kind;
    std::string_view sprite;  // its picture in the UI atlas
    Rgb color;
};

// Effects effect_card_2 ... effect_card_7, in order.
[[nodiscard]] const std::array<ParticleInfo, 6>& EffectParticles();
void DrawParticle(cairo_t* cr, const ParticleInfo& p, double cx, double cy, double size);
