// The column group's hint queries: every run that can go from one column onto another.
#include "board/AutoHint.h"
#include "board/CardDeck.h"
#include "engine/core/RectTransform.h"
#include "table/CardConstant.h"
#include "table/CardView.h"

std::vector<MoveAction> CardDeck::Hint() const {
    std::vector<MoveAction> moves;
    for (Tableau* to : Tableaus)
        for (Tableau* from : Tableaus) {
            if (from == to) continue;
            for (MoveAction& move : to->CanSwap(from)) moves.push_back(std::move(move));
        }
    return moves;
}

// Walks the pairs in the same order as Hint but stops at the first that gives a move, so the arrow
// marks the move Hint would list first.
bool CardDeck::CheckAutoHint() const {
    for (Tableau* to : Tableaus)
        for (Tableau* from : Tableaus) {
            if (from == to) continue;
            const std::vector<MoveAction> moves = to->CanSwap(from);
            if (moves.empty()) continue;
            const MoveAction& move = moves.front();
            // Stretch the first card's frame down over the whole run.
            const auto extra = static_cast<float>(move.Cards().size() - 1) * CardConstant::Card_Open_Indentation;
            CardArea area = move.Cards().front()->cardArea();
            area.height += extra;
            engine::RectTransform* space = move.From()->transform();
            // A run of three makes the frame two indentations taller. Moving it down by half of
            // that, one indentation, keeps its top edge in place. The shift is made in the source
            // pile's local space and then turned back into a world position.
            const engine::Vec3 local = space->InverseTransformPoint(area.position) - engine::Vec3{0, extra / 2, 0};
            area.position = space->TransformPoint(local);
            // The answer is about the moves, so it is true even when there is no arrow to show.
            if (AutoHint* arrow = AutoHint::Instance()) arrow->Show(area);
            return true;
        }
    return false;
}
