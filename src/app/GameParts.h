#pragma once
// The game joined to the front ends: its command-line options, its script commands and dump
// sections on the headless driver, and its scene in the window with the quit, back and
// background hooks.
#include "app/FrontEnds.h"

namespace app {

class HeadlessDriver;

// The table's and the game's commands and dump sections (piles, moves, clock, props, undo,
// autoCollect, popups, tutorial, records, ...) on the driver.
void RegisterGameOnDriver(HeadlessDriver& driver);

// Everything the program needs to run the game, headless or in the window.
[[nodiscard]] ProgramParts GameProgramParts();

}  // namespace app
