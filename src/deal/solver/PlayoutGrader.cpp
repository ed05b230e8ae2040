/*
 * Plays a number of seeded games from one position and averages their outcomes. In each step
 * Player asks Candidates for moves in three kinds and plays one through ApplyPlayMove, or else
 * draws or recycles. A game ends when no column card is hidden, when a pass through the stock
 * brings nothing, or at MoveCap. GradeByPlayouts then compares the piles left over with the start.
 */
#include "deal/solver/PlayoutGrader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "deal/solver/DealCodes.h"
#include "deal/solver/PlayMove.h"

namespace {

// Draws and recycles count as steps too; a game that gets this far is lost.
constexpr int MoveCap = 2000;
constexpr std::uint64_t WanderPercent = 15;

int FoundationFor(const PlayPiles& piles, int card) {
    for (int f = 0; f < 4; ++f) {
        const auto& pile = piles.foundations[static_cast<std::size_t>(f)];
        if (FoundationAccepts(pile, card)) return f;
    }
    return -1;
}

int HiddenCount(const PlayPiles& piles) {
    int hidden = 0;
    for (const auto& column : piles.columns)
        hidden += static_cast<int>(std::count_if(column.begin(), column.end(), [](const PlayCard& c) { return !c.faceUp; }));
    return hidden;
}

int HomeCount(const PlayPiles& piles) {
    int home = 0;
    for (const auto& pile : piles.foundations) home += static_cast<int>(pile.size());
    return home;
}

// The moves the player considers, best kind first: 0 home, 1 turning a hidden card (or a King
// off hidden cards into an empty column), 2 the waste onto a column.
std::array<std::vector<PlayMove>, 3> Candidates(const PlayPiles& piles) {
    std::array<std::vector<PlayMove>, 3> kinds;
    const auto home = [&](PileRef from, int card) {
        if (const int f = FoundationFor(piles, card); f >= 0) kinds[0].push_back(PlayMove::Transfer(from, {PileKind::Foundation, f}, card));
    };
    if (!piles.waste.empty()) home({PileKind::Waste, 0}, piles.waste.back());
    for (int c = 0; c < 7; ++c) {
        const auto& column = piles.columns[static_cast<std::size_t>(c)];
        if (column.empty()) continue;
        home({PileKind::Column, c}, column.back().index);
        const auto firstUp = std::find_if(column.begin(), column.end(), [](const PlayCard& card) { return card.faceUp; });
        // With no hidden card below the run, moving it would turn nothing, so such columns offer
        // only their top card to a foundation.
        if (firstUp == column.begin() || firstUp == column.end()) continue;
        for (int t = 0; t < 7; ++t)
            if (t != c && ColumnAccepts(piles.columns[static_cast<std::size_t>(t)], firstUp->index))
                kinds[1].push_back(PlayMove::Transfer({PileKind::Column, c}, {PileKind::Column, t}, firstUp->index));
    }
    if (!piles.waste.empty())
        for (int t = 0; t < 7; ++t)
            if (ColumnAccepts(piles.columns[static_cast<std::size_t>(t)], piles.waste.back()))
                kinds[2].push_back(PlayMove::Transfer({PileKind::Waste, 0}, {PileKind::Column, t}, piles.waste.back()));
    return kinds;
}

class Player {
public:
    Player(PlayPiles start, std::uint64_t seed) : piles(std::move(start)), random(seed) {}

    // True for a win.
    bool Play() {
        // Counts draws and recycles since the last move played. With 24 cards in stock and waste,
        // 25 are allowed, 24 draws and a recycle, which brings the same cards round again; the
        // next idle step ends the game.
        int sinceProgress = 0;
        for (int step = 0; step < MoveCap; ++step) {
            // Tested before choosing, so a start without hidden cards is won at once.
            if (HiddenCount(piles) == 0) return true;
            if (auto move = Choose()) {
                ApplyPlayMove(piles, *move);
                sinceProgress = 0;
                continue;
            }
            // A whole pass through the stock without a move: the player gives up.
            if (++sinceProgress > static_cast<int>(piles.stock.size() + piles.waste.size()) + 1) return false;
            // With stock and waste both empty this recycles nothing, and the next idle step gives
            // up.
            ApplyPlayMove(piles, {piles.stock.empty() ? PlayMove::Kind::Recycle : PlayMove::Kind::Draw, {}, {}, -1});
        }
        return false;
    }

    [[nodiscard]] const PlayPiles& Piles() const { return piles; }

private:
    std::optional<PlayMove> Choose() {
        const auto kinds = Candidates(piles);
        std::vector<PlayMove> all;
        for (const auto& kind : kinds) all.insert(all.end(), kind.begin(), kind.end());
        if (all.empty()) return std::nullopt;
        // The stray pick is made from all kinds together, so a kind with more moves is likelier,
        // and the best kind may come up as well.
        if (random.Below(100) < WanderPercent) return Pick(all);
        for (const auto& kind : kinds)
            if (!kind.empty()) return Pick(kind);
        return std::nullopt;
    }

    PlayMove Pick(const std::vector<PlayMove>& moves) { return moves[random.Below(moves.size())]; }

    PlayPiles piles;
    DealRandom random;
};

}  // namespace

PlayoutGrade GradeByPlayouts(const PlayPiles& start, int playouts, std::uint64_t seed) {
    PlayoutGrade grade;
    // Without games both figures stay 0, and the divisions below never see a zero.
    if (playouts <= 0) return grade;
    const int hidden = HiddenCount(start);
    const int toHome = 52 - HomeCount(start);
    for (int i = 0; i < playouts; ++i) {
        // Each game gets its own seed, the first the caller's own, so the same arguments replay
        // the same games. Unsigned overflow simply wraps.
        Player player(start, seed + static_cast<std::uint64_t>(i) * 0x9e3779b97f4a7c15ULL);
        const bool won = player.Play();
        grade.winRate += won ? 1 : 0;
        // A start with nothing hidden counts as fully turned, which also avoids dividing by zero.
        // Going from 21 hidden cards to 14 gives 7 / 21, a third.
        const double turned = hidden > 0 ? static_cast<double>(hidden - HiddenCount(player.Piles())) / hidden : 1;
        const double homed = toHome > 0 ? static_cast<double>(HomeCount(player.Piles()) - HomeCount(start)) / toHome : 1;
        // A win counts in full even with cards still off the foundations. A lost game with a third
        // turned and 13 of 52 sent home adds 0.167 + 0.125, about 0.29.
        grade.progress += won ? 1 : 0.5 * turned + 0.5 * homed;
    }
    grade.winRate /= playouts;
    grade.progress /= playouts;
    return grade;
}
