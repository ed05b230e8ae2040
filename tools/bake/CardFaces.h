#pragma once
// The game's own card faces, drawn for a phone: a large rank and suit in the top strip that stays
// visible when the card is covered in a column, and one big suit (or a framed court figure) below.
// Recolouring the style gives the other sets of the same design.
#include "Paint.h"
#include "Surface.h"

#include "deal/CardTypes.h"

#include <array>
#include <optional>

// Cards are about 144 x 200 UI units; drawn at twice that, where the design's measures are round.
inline constexpr int CardPixelWidth = 288;
inline constexpr int CardPixelHeight = 400;
// ... and shipped at 1.25 pixels a unit: as sharp as a phone 1350 pixels across shows the
// 1080-unit canvas (a 3x phone 390 points wide has 1170). A decoded face set then takes 10 MB of
// a phone's memory instead of 25.
inline constexpr int ShippedCardWidth = 180;
inline constexpr int ShippedCardHeight = 250;
// The strip of a face-up card left visible by the next card of a column (70 units, baked at 2x).
inline constexpr int CardVisibleStripPixels = 140;
// The strip of a fanned waste card left visible by the card on top of it (55 units, baked at 2x).
inline constexpr int WasteStripPixels = 110;

struct FaceStyle {
    Rgb paperTop, paperBottom;  // the face's vertical gradient
    Rgb border;
    Rgb red, black;             // suit colours
    Rgb courtFrame, courtFill;  // the panel behind a court card's figure
    bool trim = false;          // a second inner border line in the frame colour
    // Each suit in its own ink (by CardSuit: club, heart, diamond, spade) in place of red and black.
    std::optional<std::array<Rgb, 4>> suitInks = std::nullopt;
    // Rank and suit as tall as the strip a covered card leaves in view, for weaker eyes.
    bool largePrint = false;
};

[[nodiscard]] Surface DrawOwnFace(const FaceStyle& style, CardSuit suit, CardRange range);
// A card picture drawn elsewhere (a vector deck's face) with our large index laid over it: plates
// of the picture's own paper colour hide its small index where ours goes, in both visible strips.
[[nodiscard]] Surface WithOwnIndex(Surface face, CardSuit suit, CardRange range);
// A card picture drawn at CardPixelWidth x CardPixelHeight brought down to the shipped size.
[[nodiscard]] Surface ShippedCard(const Surface& card);
// The card-shaped outline the backs share (rounded corners of the same radius as the faces).
void CardOutlinePath(cairo_t* cr, double inset = 0);
