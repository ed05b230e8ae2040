#pragma once
// The theme page's thumbnails: one per desk, per card-face set and per card effect, all in the
// "Themes" atlas and named after their enumeration values ("desk_bg_5", "poker_1", "effect_card_3").
// The face-set and desk jobs hand theirs on; the atlas is written once they are all done.
#include "BakeJob.h"

#include "deal/CardTypes.h"

#include <functional>

inline constexpr const char* ThemesAtlas = "Themes";

// Three cards of the set fanned out; also the card sample of the theme preview.
// The ace at the back shows `aceSuit`, so a set can show the suit its look is about.
[[nodiscard]] Surface FaceSetThumbnail(const std::function<Surface(CardSuit, CardRange)>& draw,
                                       CardSuit aceSuit = CardSuit::Spade);
[[nodiscard]] Surface DeskThumbnail(const Surface& desk);
[[nodiscard]] JobResult BakeThemes(const BakeSources& sources, std::vector<Thumbnail> thumbnails);
