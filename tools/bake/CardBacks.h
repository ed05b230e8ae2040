#pragma once
// The 22 card backs, one atlas ("card_back") whose sprites are named by the `CardBackGround`
// values ("card_back_1" ... "card_back_Xmas"): our own patterns, festive designs, and the backs of
// the four card decks the face sets use.
#include "BakeJob.h"

inline constexpr const char* CardBackAtlas = "card_back";

[[nodiscard]] BakeJob CardBacksJob();
