#include "deal/solver/DealSearch.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "deal/solver/Deadlock.h"
#include "deal/solver/SeenSet.h"

namespace search {
namespace {

using Clock = std::chrono::steady_clock;

struct Frame {
    Position position;
    Due due;
    std::size_t movesBegin = 0;
    std::size_t next = 0;
    std::size_t lineBegin = 0;  // where the moves that led here start in the line
    bool hadChild = false;
};

// The seen-set tells apart a position that owes its next move to a setup move from the same
// position free of it: the first has fewer moves to try.
Key SeenKey(const Position& position, const Due& due) {
    Key key = CanonicalKey(position);
    if (due.kind == Due::Kind::None) return key;
    const std::uint64_t tag = (static_cast<std::uint64_t>(due.kind) << 8 | due.card) * 0x9e3779b97f4a7c15ULL;
    key.a ^= tag;
    key.b ^= tag >> 7 | 1;
    return key;
}

class Walk {
public:
    explicit Walk(const Limits& given) : limits(given), started(Clock::now()) {}

    Outcome Run(Position start) {
        if (limits.pruning.frozenCards && HasFrozenCard(start)) return Finish(Result::Type::UNSOLVABLE);
        if (limits.pruning.safeFoundationMoves) CollectSafeCards(start, line);
        if (IsWin(start)) return Finish(Result::Type::SOLVED);
        (void)seen.Add(SeenKey(start, {}), limits.maxBytes);
        Push(start, {}, 0);
        while (!frames.empty()) {
            if (auto verdict = Step()) return Finish(*verdict);
        }
        return Finish(Result::Type::UNSOLVABLE);
    }

private:
    // A win now, or nothing hidden and every remaining card able to go up in turn.
    bool IsWin(const Position& position) {
        if (position.IsWon()) return true;
        if (position.HiddenCount() > 0) return false;
        Position rest = position;
        const std::size_t mark = line.size();
        if (FinishOpenPosition(rest, line)) return true;
        line.resize(mark);
        return false;
    }

    void Push(const Position& position, const Due& due, std::size_t lineBegin) {
        Frame frame{position, due, moves.size(), moves.size(), lineBegin, false};
        GenerateMoves(position, due, limits.pruning, moves);
        frames.push_back(frame);
        if (static_cast<int>(frames.size()) > stats.maxDepth) stats.maxDepth = static_cast<int>(frames.size());
    }

    void Pop() {
        const Frame& frame = frames.back();
        if (!frame.hadChild) RecordDeadEnd(frame.position);
        moves.resize(frame.movesBegin);
        line.resize(frame.lineBegin);
        frames.pop_back();
    }

    void RecordDeadEnd(const Position& position) {
        const int depth = static_cast<int>(frames.size());
        const int hidden = position.HiddenCount();
        ++stats.deadEnds;
        stats.deadEndMinDepth = std::min(stats.deadEndMinDepth, depth);
        stats.deadEndMaxDepth = std::max(stats.deadEndMaxDepth, depth);
        stats.deadEndDepthSum += depth;
        stats.hiddenMin = std::min(stats.hiddenMin, hidden);
        stats.hiddenMax = std::max(stats.hiddenMax, hidden);
        stats.hiddenSum += hidden;
    }

    std::optional<Result::Type> Step() {
        const std::size_t top = frames.size() - 1;
        if (frames[top].next == moves.size()) {  // the top frame's moves end the arena
            Pop();
            return std::nullopt;
        }
        const SearchMove move = moves[frames[top].next++];
        if (auto verdict = CheckLimits()) return verdict;
        Position child = frames[top].position;
        const std::size_t lineBegin = line.size();
        line.push_back(move);
        child.Apply(move);
        if (limits.pruning.safeFoundationMoves) CollectSafeCards(child, line);
        if (IsWin(child)) return Result::Type::SOLVED;
        const Due due = limits.pruning.setupServedAtOnce ? StillDue(child, move.sets) : Due{};
        switch (seen.Add(SeenKey(child, due), limits.maxBytes)) {
            case SeenSet::Insert::Present: line.resize(lineBegin); return std::nullopt;
            case SeenSet::Insert::OutOfMemory: return Result::Type::MEM_LIMIT;
            case SeenSet::Insert::Added: break;
        }
        frames[top].hadChild = true;
        Push(child, due, lineBegin);
        return std::nullopt;
    }

    std::optional<Result::Type> CheckLimits() {
        if (++stats.nodes >= limits.maxNodes) return Result::Type::TIMEOUT;
        if ((stats.nodes & 1023) != 0) return std::nullopt;
        if (limits.stop != nullptr && limits.stop->load(std::memory_order_relaxed)) return Result::Type::TERMINATED;
        if (ElapsedMs() > limits.timeoutMs) return Result::Type::TIMEOUT;
        return std::nullopt;
    }

    [[nodiscard]] double ElapsedMs() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    }

    Outcome Finish(Result::Type verdict) {
        stats.peakBytes = seen.Bytes() + frames.capacity() * sizeof(Frame) + moves.capacity() * sizeof(SearchMove);
        Outcome outcome{verdict, {}, stats, ElapsedMs()};
        if (verdict == Result::Type::SOLVED) outcome.line = std::move(line);
        return outcome;
    }

    Limits limits;
    Clock::time_point started;
    SeenSet seen;
    std::vector<Frame> frames;
    std::vector<SearchMove> moves;
    std::vector<SearchMove> line;
    Stats stats;
};

}  // namespace

Outcome Run(const Position& start, const Limits& limits) { return Walk(limits).Run(start); }

}  // namespace search
