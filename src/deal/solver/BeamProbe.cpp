/*
 * Searches depth by depth, keeping only the best-scored positions of each. Run has Expand play the
 * moves of every kept position, and Finish tests each child for a win before it is stored. An
 * Entry carries a full position, while the moves lie in the shared `steps` list, which the nodes
 * of `tree` point into, so that a winning line can be rebuilt from parent to parent. `seen` serves
 * all depths and turns away repeats.
 */
#include "deal/solver/BeamProbe.h"

#include <algorithm>

#include "deal/solver/SeenSet.h"

namespace search {
namespace {

// The moves that led to a kept position: its parent's and the safe foundation moves after it,
// a stretch of one list shared by all.
struct Node {
    // The root is node 0 and its own parent; LineTo stops its walk there.
    std::uint32_t parent = 0;
    // A half-open stretch of `steps`, empty for a root without safe moves.
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

struct Entry {
    Position position;
    Due due;
    int score = 0;
    std::uint32_t node = 0;
};

// Cards turned count most, then cards sent up, then empty columns.
int Score(const Position& position) {
    int empty = 0;
    for (const Column& column : position.columns) empty += column.count == 0 ? 1 : 0;
    const int up = position.found[0] + position.found[1] + position.found[2] + position.found[3];
    // Turning a card is worth as much as sending two up: 10 cards up, 5 hidden and 1 empty column
    // give 50 - 50 + 3 = 3.
    return 5 * up - 10 * position.HiddenCount() + 3 * empty;
}

class Beam {
public:
    Beam(const Pruning& rules, const BeamLimits& given) : pruning(rules), limits(given), seen(given.maxBytes, 1, 1024) {}

    std::optional<std::vector<SearchMove>> Run(Position start, std::uint64_t& nodes) {
        if (pruning.safeFoundationMoves) CollectSafeCards(start, steps);
        tree.push_back({0, 0, static_cast<std::uint32_t>(steps.size())});
        std::vector<Entry> beam{{start, {}, 0, 0}};
        // The safe moves are already in the root's stretch, so none are passed as the last ones.
        if (auto line = Finish(start, 0, {})) return line;
        std::vector<Entry> next;
        while (!beam.empty()) {
            next.clear();
            for (const Entry& entry : beam)
                if (auto line = Expand(entry, next, nodes)) return line;
            // Expand returns nothing both when no child wins and when a limit is hit; `over` tells
            // the two apart.
            if (over) return std::nullopt;
            if (next.size() > limits.width) {
                // Only the best `width` entries have to come to the front, in no particular order,
                // so a full sort is spared.
                std::nth_element(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(limits.width), next.end(),
                                 [](const Entry& a, const Entry& b) { return a.score > b.score; });
                next.resize(limits.width);
            }
            beam.swap(next);
        }
        return std::nullopt;
    }

private:
    // Takes every move of the entry; a child that wins ends the beam.
    std::optional<std::vector<SearchMove>> Expand(const Entry& entry, std::vector<Entry>& next, std::uint64_t& nodes) {
        moves.clear();
        GenerateMoves(entry.position, entry.due, pruning, moves);
        for (const SearchMove& move : moves) {
            if (Stopped(++nodes)) return std::nullopt;
            Entry child{entry.position, {}, 0, 0};
            played.clear();
            child.due = PlayAndCollect(child.position, move, pruning, played);
            if (!UsesUp(entry.position, entry.due, move, played.size() > 1)) continue;
            // The child has no node yet, so Finish gets the parent's node and the moves played
            // since.
            if (auto line = Finish(child.position, entry.node, played)) return line;
            if (seen.Add(SeenKey(child.position, child.due), 0) != SeenSet::Insert::Added) continue;
            // Must come before the insert, while steps.size() is still where the stretch begins:
            // with 40 steps and 3 moves played it runs from 40 to 43.
            tree.push_back({entry.node, static_cast<std::uint32_t>(steps.size()), static_cast<std::uint32_t>(steps.size() + played.size())});
            steps.insert(steps.end(), played.begin(), played.end());
            child.node = static_cast<std::uint32_t>(tree.size() - 1);
            child.score = Score(child.position);
            next.push_back(child);
        }
        return std::nullopt;
    }

    // The whole line when nothing is hidden and every card can go up in turn.
    std::optional<std::vector<SearchMove>> Finish(const Position& position, std::uint32_t node, const std::vector<SearchMove>& last) const {
        if (position.HasHidden()) return std::nullopt;
        Position rest = position;
        std::vector<SearchMove> end = last;
        if (!FinishOpenPosition(rest, end)) return std::nullopt;
        std::vector<SearchMove> line = LineTo(node);
        line.insert(line.end(), end.begin(), end.end());
        return line;
    }

    [[nodiscard]] std::vector<SearchMove> LineTo(std::uint32_t node) const {
        std::vector<std::uint32_t> path;
        // Gathered from the last node up to the root, then read backwards so that the earliest
        // moves come first.
        for (std::uint32_t n = node; n != 0; n = tree[n].parent) path.push_back(n);
        path.push_back(0);
        std::vector<SearchMove> line;
        for (auto it = path.rbegin(); it != path.rend(); ++it)
            line.insert(line.end(), steps.begin() + tree[*it].begin, steps.begin() + tree[*it].end);
        return line;
    }

    // Asked before the move is played, so with maxNodes 100 the 100th move is counted but not
    // played. The stop flag and the clock are read only every 1024 nodes to keep the test cheap.
    // Once set, `over` stays set.
    bool Stopped(std::uint64_t nodes) {
        if (nodes >= limits.maxNodes) over = true;
        if ((nodes & 1023) == 0) {
            if (limits.stop != nullptr && limits.stop->load(std::memory_order_relaxed)) over = true;
            if (std::chrono::steady_clock::now() > limits.deadline) over = true;
        }
        return over;
    }

    // Held by reference: both must outlive the beam, as BeamWin's arguments do.
    const Pruning& pruning;
    const BeamLimits& limits;
    SeenSet seen;
    std::vector<Node> tree;
    std::vector<SearchMove> steps;
    std::vector<SearchMove> moves;
    std::vector<SearchMove> played;
    bool over = false;
};

}  // namespace

std::optional<std::vector<SearchMove>> BeamWin(Position start, const Pruning& pruning, const BeamLimits& limits, std::uint64_t& nodes) {
    nodes = 0;
    Beam beam(pruning, limits);
    return beam.Run(start, nodes);
}

}  // namespace search
