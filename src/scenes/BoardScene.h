#pragma once
// The board's layer over the card table: the board controller on the table's root (so every
// touch of the table reaches it), the hint's ghost carrier with its glow and caption, the
// pointing hand, the automatic hint's frame and arrow, the magic wand's show with its
// "MagicWandUse" clip, the "AutoCollect" button and the marker the hint's hand points at when
// only the wand can help. The stock tap's counters are wired to the board.
#include <memory>

#include "engine/core/Button.h"
#include "engine/core/GameObject.h"
#include "engine/time/AnimationClip.h"

class AutoHint;
class CardBoard;
class HandWidget;
class HintHelper;
class MagicWandView;
class Table;

struct BoardObjects {
    CardBoard* board = nullptr;
    HintHelper* hintHelper = nullptr;
    HandWidget* hand = nullptr;
    AutoHint* autoHint = nullptr;
    MagicWandView* magicWand = nullptr;
    engine::Button* autoCollect = nullptr;
    // "MagicHand": placed near the menu bar's wand button; the menu bar may move it there.
    engine::GameObject* magicHand = nullptr;
};

namespace BoardClips {

// The wand's swish over a card: "emit" when the card is pulled out, "finish" at the end.
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> MagicWandUse();
// One tap of the hint's hand, looping: "down" when it presses, "end" as each loop ends.
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> HandTap();

}  // namespace BoardClips

// Builds the board over a table made by BuildTable. The board's hooks and top banner are left
// for the game's set-up to fill.
BoardObjects BuildBoard(Table& table);
