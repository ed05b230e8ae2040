#pragma once
// The template of the on-table card: a "Card" object on the layer "Card" with its own draw
// order, a back face ("BackSide/CardBack") and a front face ("FrontSide/CardFront/Background"),
// and the flip animator. The 52 cards of the table are made from it once and reused.
#include "engine/core/Template.h"

[[nodiscard]] const engine::Template& CardTemplate();
