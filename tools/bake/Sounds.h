#pragma once
// One short WAV per sound name the game plays ("card_flip", "fon1" ... "fon11", "popup", ...),
// synthesised here and written to <assets>/Sound/<name>.wav.
#include "BakeJob.h"

[[nodiscard]] BakeJob SoundsJob();
