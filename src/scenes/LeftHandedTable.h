#pragma once
// The left-handed table: the row under the banner mirrored, stock and waste at the left and the
// foundations at the right, so the thumb that draws is near the stock. The choice lives in the
// settings store and applies at once, mid-deal too: the piles' cards ride with their piles, and
// every flight to or from them reads the piles' places when it starts.
#include "scenes/TableScene.h"

namespace LeftHandedTable {

inline constexpr const char* SettingKey = "left_handed";

[[nodiscard]] bool Stored();
// Stores the choice and lays out the table in the scene, when there is one.
void Set(bool leftHanded);
// Puts the row's piles, and the foundations' score popups, where the choice has them.
void Lay(TableObjects& table, bool leftHanded);

}  // namespace LeftHandedTable
