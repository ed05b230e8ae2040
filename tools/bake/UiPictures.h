#pragma once
// The pictures of the pages and the table's helpers, in the "CommonUI" atlas: panels, buttons,
// badges, toggles, the level bar, the roulette wheel, the hint hand, arrow, frame and glow, the
// magic wand, the crown, empty-pile marks, effect particles and icons (from the icon font). The
// welcome page's eleven day pictures ("welcome_day_0" ... "welcome_day_10") have their own
// "welcome" atlas, needed only at start-up.
#include "BakeJob.h"

inline constexpr const char* CommonUiAtlas = "CommonUI";
inline constexpr const char* WelcomeAtlas = "welcome";

[[nodiscard]] BakeJob CommonUiJob();
[[nodiscard]] BakeJob WelcomeJob();
