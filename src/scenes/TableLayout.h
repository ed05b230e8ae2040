#pragma once
// The numbers of the card table laid out for a portrait canvas 1080 units wide: a banner strip
// at the top, the foundations, waste and stock in a row below it, the seven columns under them,
// and room for the menu bar at the bottom. Distances are UI units; x is from the canvas centre,
// tops are measured down from the canvas's top edge.
#include <array>

namespace TableLayout {

inline constexpr float CardWidth = 144;
inline constexpr float CardHeight = 200;

inline constexpr float TopBannerHeight = 100;
inline constexpr float MenuBarHeight = 160;

// The row of foundations, waste and stock.
inline constexpr float RowTop = TopBannerHeight + 20;
inline constexpr std::array<float, 4> FoundationX = {-460, -308, -156, -4};
// The waste's middle slot; its spread reaches 55 units to either side.
inline constexpr float WasteX = 228;
inline constexpr float StockX = 460;

// Seven columns across the width, 154.3 units apart.
inline constexpr float ColumnPitch = 1080.0f / 7;
inline constexpr float ColumnTop = RowTop + CardHeight + 30;
[[nodiscard]] constexpr float ColumnX(int column) { return (static_cast<float>(column) + 0.5f) * ColumnPitch - 540; }

// The highlight frames are a little wider than the card.
inline constexpr float FrameWidth = CardWidth + 20;

// Draw orders of the layers that must stay above lifted cards.
inline constexpr int EffectsSortingOrder = 1000;
inline constexpr int DragSortingOrder = 900;

}  // namespace TableLayout
