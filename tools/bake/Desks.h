#pragma once
// The 12 desk backgrounds, one atlas each (only the desk in use is loaded), named by the
// `CardDesk` values ("desk_bg_1" ... "desk_bg_xmas") for both the atlas and its one sprite.
// Each job also hands on the desk's thumbnail for the theme page.
#include "BakeJob.h"

// The canvas is 1080 units wide and 1920 tall at 9:16; taller screens stretch the desk's height.
inline constexpr int DeskPixelWidth = 1080;
inline constexpr int DeskPixelHeight = 1920;

[[nodiscard]] std::vector<BakeJob> DeskJobs();
