#include "deal/solver/DealSearch.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "deal/solver/BeamProbe.h"
#include "deal/solver/Deadlock.h"
#include "deal/solver/SeenSet.h"

namespace search {
namespace {

using Clock = std::chrono::steady_clock;

struct Frame {
    Position position;
    Due due;
    Key key;
    std::size_t movesBegin = 0;
    std::size_t next = 0;
    std::size_t lineBegin = 0;  // where the moves that led here start in the line
    std::size_t lineEnd = 0;    // ... and where they end
    bool hadChild = false;
};

// Shortens a list of moves, as resize would without its path for growing, which it never takes.
void CutBack(std::vector<SearchMove>& list, std::size_t size) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(size), list.end()); }

// Untried moves of one position, handed from a thread's walk to an idle thread, with the line
// that led to the position.
struct Task {
    Position position;
    Due due;
    std::vector<SearchMove> moves;
    std::vector<SearchMove> line;
};

// Doubling the seen-set holds up every thread, so a shared one starts larger: it serves hard
// deals, for which one thread alone is too slow. Either way it starts within its bound.
std::size_t FirstSlots(const Limits& limits, int threads) {
    const std::size_t wanted = threads == 1 ? std::size_t{1} << 16 : std::size_t{1} << 18;
    std::size_t slots = 1024;
    while (slots < wanted && slots * 2 * SeenSet::SlotBytes * (threads == 1 ? 1 : 4) <= limits.maxBytes) slots *= 2;
    return slots;
}

// What the threads of one search share: the seen-set, the handed-over work, the verdict.
class Shared {
public:
    explicit Shared(const Limits& given)
        : limits(given),
          threads(std::clamp(given.threads, 1, SeenSet::MaxThreads)),
          seen(given.maxBytes, threads, FirstSlots(given, threads), SeenSet::RegionTables, given.keptMemory) {}

    // The first verdict stands; the win's line comes with SOLVED.
    void End(Result::Type value, std::vector<SearchMove>* winLine) {
        const std::lock_guard lock(mutex);
        if (!over.load()) {
            verdict = value;
            if (winLine != nullptr) line = std::move(*winLine);
            over.store(true);
        }
        CallProbeOff();
        wake.notify_all();
    }

    void Give(Task task) {
        const std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
        queued.fetch_add(1);
        CallProbeOff();
        wake.notify_one();
    }

    // Waits for work; false once the search is over. When every thread waits and no work is
    // left, every reachable position has been searched.
    bool Take(Task& task) {
        std::unique_lock lock(mutex);
        ++idle;
        waiting.fetch_add(1);
        CallProbeOff();
        while (!over.load() && tasks.empty()) {
            if (idle == threads) {
                over.store(true);
                wake.notify_all();
                break;
            }
            wake.wait(lock);
        }
        --idle;
        waiting.fetch_sub(1);
        CallProbeOff();
        if (over.load()) return false;
        task = std::move(tasks.front());
        tasks.pop_front();
        queued.fetch_sub(1);
        return true;
    }

    [[nodiscard]] bool Hungry() const { return waiting.load(std::memory_order_relaxed) > queued.load(std::memory_order_relaxed); }

    const Limits limits;
    const int threads;
    const Clock::time_point started = Clock::now();
    SeenSet seen;
    std::atomic<bool> over{false};
    // Stops a probe of the first thread of several (see Probes) once the search is over, or
    // once every other thread waits for work: the probe holds the first thread's untried moves
    // from them, and the search can end only when the first thread is back.
    std::atomic<bool> probeOff{false};
    std::atomic<std::uint64_t> nodes{0};  // as counted by all threads so far, in batches
    Result::Type verdict = Result::Type::UNSOLVABLE;
    std::vector<SearchMove> line;

private:
    // Called with the mutex held, whenever what it depends on changes. While the first thread
    // probes it is not among the idle ones.
    void CallProbeOff() { probeOff.store(over.load() || (threads > 1 && idle == threads - 1 && tasks.empty())); }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> tasks;
    std::atomic<int> waiting{0};
    std::atomic<int> queued{0};
    int idle = 0;
};

class Walk {
public:
    Walk(Shared& common, int thread, std::uint64_t orderSeed) : shared(common), index(thread), order(orderSeed) {}

    [[nodiscard]] std::uint64_t Order() const { return order; }

    // Sets the walk at the start; false when the start alone decides the search.
    bool Begin(Position start) {
        const Pruning& pruning = shared.limits.pruning;
        if (pruning.frozenCards && HasFrozenCard(start, pruning)) {
            shared.End(Result::Type::UNSOLVABLE, nullptr);
            return false;
        }
        if (pruning.safeFoundationMoves) CollectSafeCards(start, line);
        if (IsWin(start)) {
            shared.End(Result::Type::SOLVED, &line);
            return false;
        }
        const Key key = SeenKey(start, {});
        (void)shared.seen.Add(key, index);
        Frame root;
        root.position = start;
        frames.push_back(root);
        if (auto verdict = Push({}, key, 0)) {
            shared.End(*verdict, *verdict == Result::Type::SOLVED ? &line : nullptr);
            frames.clear();
            return false;
        }
        return true;
    }

    // The start of this walk's search once more, with all of its moves in the given order: a walk
    // that takes it searches the same tree its own way, and as the seen-set is shared the two
    // never search one position twice. Only for a walk that has begun.
    [[nodiscard]] Task Restart(std::uint64_t otherOrder) const {
        const Frame& root = frames.front();
        Task task{root.position, root.due, {}, {line.begin(), line.begin() + static_cast<std::ptrdiff_t>(root.lineEnd)}};
        GenerateMoves(root.position, root.due, shared.limits.pruning, task.moves, otherOrder);
        return task;
    }

    // Takes over untried moves of another walk.
    void Load(Task task) {
        line = std::move(task.line);
        frames.push_back({task.position, task.due, SeenKey(task.position, task.due), moves.size(), moves.size(), line.size(), line.size(), true});
        moves.insert(moves.end(), task.moves.begin(), task.moves.end());
    }

    // Tries up to `steps` moves; stops early when the walk runs dry or the search is over.
    void Go(std::uint64_t steps = UINT64_MAX) {
        for (; steps > 0 && !frames.empty(); --steps) {
            if (auto verdict = Step()) {
                shared.End(*verdict, *verdict == Result::Type::SOLVED ? &line : nullptr);
                frames.clear();
            }
        }
        Flush();
        if (frames.empty()) moves.clear();
    }

    [[nodiscard]] bool Idle() const { return frames.empty(); }

    // The untried moves nearest the start of this walk, taken out of it to be searched elsewhere.
    std::optional<Task> GiveShallowest() {
        for (std::size_t f = 0; f < frames.size(); ++f) {
            const std::size_t end = MovesEnd(f);
            Frame& frame = frames[f];
            if (frame.next == end) continue;
            const auto first = moves.begin() + static_cast<std::ptrdiff_t>(frame.next);
            const auto last = moves.begin() + static_cast<std::ptrdiff_t>(end);
            const auto lineEnd = line.begin() + static_cast<std::ptrdiff_t>(frame.lineEnd);
            frame.next = end;
            return Task{frame.position, frame.due, {first, last}, {line.begin(), lineEnd}};
        }
        return std::nullopt;
    }

    [[nodiscard]] const Stats& Finish() {
        Flush();
        stats.peakBytes = frames.capacity() * sizeof(Frame) + moves.capacity() * sizeof(SearchMove) + line.capacity() * sizeof(SearchMove);
        return stats;
    }

private:
    // A win now, or nothing hidden and every remaining card able to go up in turn.
    bool IsWin(const Position& position) {
        if (position.IsWon()) return true;
        if (position.HasHidden()) return false;
        Position rest = position;
        const std::size_t mark = line.size();
        if (FinishOpenPosition(rest, line)) return true;
        CutBack(line, mark);
        return false;
    }

    // Enters the position of the top frame, set there already: of its moves, those that lead to a
    // new position are kept to be tried, and a win among them ends the search. All of them are
    // marked seen at once, so that their places in the seen-set are fetched from memory together.
    std::optional<Result::Type> Push(const Due& due, const Key& key, std::size_t lineBegin) {
        const std::size_t begin = moves.size();
        Frame& frame = frames.back();
        frame.due = due;
        frame.key = key;
        frame.movesBegin = frame.next = begin;
        frame.lineBegin = lineBegin;
        frame.lineEnd = line.size();
        frame.hadChild = false;
        const Position& position = frame.position;
        if (static_cast<int>(frames.size()) > stats.maxDepth) stats.maxDepth = static_cast<int>(frames.size());
        GenerateMoves(position, due, shared.limits.pruning, moves, order);
        // The children's slots are fetched from memory while they are played.
        for (std::size_t i = begin; i < moves.size(); ++i) shared.seen.Prefetch({position.HomeAfter(moves[i]), 0});
        keys.clear();
        covers.clear();
        std::size_t played = begin;
        for (std::size_t i = begin; i < moves.size(); ++i) {
            if (auto verdict = CheckLimits()) return verdict;
            Position child = position;
            const std::size_t mark = line.size();
            const Due next = Play(child, moves[i]);
            if (IsWin(child)) return Result::Type::SOLVED;
            const bool collected = line.size() > mark + 1;
            CutBack(line, mark);
            if (!UsesUp(position, due, moves[i], collected)) continue;
            moves[played++] = moves[i];
            const Key free = CanonicalKey(child);
            keys.push_back(SeenKey(free, next));
            covers.push_back(next.kind == Due::Kind::None || !shared.limits.pruning.freeCoversDue ? Key{} : free);
            // Foreseen above but for the safe cards gone up after it; the cover's slot is the same.
            if (collected) shared.seen.Prefetch(keys.back());
        }
        CutBack(moves, played);
        added.resize(keys.size());
        shared.seen.AddAll(keys, covers, added, index);
        std::size_t kept = begin;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (added[i] != 0 && !OnWalk(keys[i])) moves[kept++] = moves[begin + i];
        CutBack(moves, kept);
        frames.back().hadChild = kept > begin;
        return std::nullopt;
    }

    // Plays a move and the safe foundation moves after it onto the line; returns what is due next.
    Due Play(Position& position, const SearchMove& move) { return PlayAndCollect(position, move, shared.limits.pruning, line); }

    void Pop() {
        const Frame& frame = frames.back();
        if (!frame.hadChild) RecordDeadEnd(frame.position);
        CutBack(moves, frame.movesBegin);
        CutBack(line, frame.lineBegin);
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

    [[nodiscard]] std::size_t MovesEnd(std::size_t frame) const {
        return frame + 1 < frames.size() ? frames[frame + 1].movesBegin : moves.size();
    }

    std::optional<Result::Type> Step() {
        const std::size_t top = frames.size() - 1;
        if (frames[top].next == moves.size()) {  // the top frame's moves end the arena
            Pop();
            return std::nullopt;
        }
        const SearchMove move = moves[frames[top].next++];
        if (shared.threads > 1 && shared.Hungry()) HandOver();
        // The child is played where its frame will be, from a copy of its parent.
        frames.push_back(frames[top]);
        Position& child = frames.back().position;
        const std::size_t lineBegin = line.size();
        const Due due = Play(child, move);
        if (ShutsItself(frames[top].position, move, child, due)) {
            frames.pop_back();
            CutBack(line, lineBegin);
            return std::nullopt;
        }
        return Push(due, SeenKey(child, due), lineBegin);
    }

    // The move led to a position with cards that can never move. It is asked of the positions
    // that owe nothing, about one in ten, and after the two kinds of move that most often shut
    // something: a card taken down from a foundation (one more card must go up before the
    // others of its suit) and a King put into an empty column (which it may keep from being
    // emptied again). A position that owes its next move is asked again once that is paid:
    // asking after every move finds a little sooner what it finds, but costs more time than it
    // saves.
    [[nodiscard]] bool ShutsItself(const Position& before, const SearchMove& move, const Position& after, const Due& due) const {
        const Pruning& pruning = shared.limits.pruning;
        if (!pruning.frozenInSearch) return false;
        using Kind = SearchMove::Kind;
        const bool toColumn = move.kind != Kind::TalonToFoundation && move.kind != Kind::ColumnToFoundation;
        const bool asked = due.kind == Due::Kind::None || move.kind == Kind::FoundationToColumn || (toColumn && before.columns[move.to].count == 0);
        return asked && HasFrozenCard(after, pruning);
    }

    // A position this walk is searching right now, which the seen-set may have let go of: it
    // must not be entered again from within itself.
    [[nodiscard]] bool OnWalk(const Key& key) const {
        if (shared.seen.Forgotten() == 0) return false;
        return std::any_of(frames.begin(), frames.end(), [&](const Frame& frame) { return frame.key == key; });
    }

    // The untried moves nearest the start of this walk go to a thread that has none.
    void HandOver() {
        if (auto task = GiveShallowest()) shared.Give(std::move(*task));
    }

    std::optional<Result::Type> CheckLimits() {
        ++stats.nodes;
        ++unflushed;
        if (sharedNodes + unflushed >= shared.limits.maxNodes) return Result::Type::TIMEOUT;
        // Counted on the walk's own nodes: a walk's turn flushes the count it shares, and turns
        // of fewer than this many nodes would otherwise never look at the clock or the stop flag.
        if ((stats.nodes & 1023) != 0) return std::nullopt;
        Flush();
        const Limits& limits = shared.limits;
        if (shared.over.load(std::memory_order_relaxed)) return Result::Type::TERMINATED;  // another verdict stands
        if (limits.stop != nullptr && limits.stop->load(std::memory_order_relaxed)) return Result::Type::TERMINATED;
        if (std::chrono::duration<double, std::milli>(Clock::now() - shared.started).count() > limits.timeoutMs)
            return Result::Type::TIMEOUT;
        return std::nullopt;
    }

    void Flush() {
        sharedNodes = shared.nodes.fetch_add(unflushed, std::memory_order_relaxed) + unflushed;
        unflushed = 0;
    }

    Shared& shared;
    const int index;
    const std::uint64_t order;  // how this walk breaks ties between equally promising moves
    std::vector<Frame> frames;
    std::vector<SearchMove> moves;
    std::vector<SearchMove> line;
    std::vector<Key> keys;              // of the moves of the position being entered
    // ... of the same positions free of what is due, which search all their moves and more
    std::vector<Key> covers;
    std::vector<std::uint8_t> added;    // ... and whether each was new to the seen-set
    Stats stats;
    std::uint64_t unflushed = 0;
    std::uint64_t sharedNodes = 0;
};

}  // namespace

void Stats::Merge(const Stats& other) {
    nodes += other.nodes;
    maxDepth = std::max(maxDepth, other.maxDepth);
    deadEnds += other.deadEnds;
    deadEndMinDepth = std::min(deadEndMinDepth, other.deadEndMinDepth);
    deadEndMaxDepth = std::max(deadEndMaxDepth, other.deadEndMaxDepth);
    deadEndDepthSum += other.deadEndDepthSum;
    hiddenMin = std::min(hiddenMin, other.hiddenMin);
    hiddenMax = std::max(hiddenMax, other.hiddenMax);
    hiddenSum += other.hiddenSum;
    peakBytes += other.peakBytes;
}

namespace {

// Each thread walks several parts of the search by turns: a walk lost in a large subtree
// without a win then holds up the others only for its share of the time. The first walk, which
// follows the move order from where the thread began, gets the largest share, each next one
// half the share before it: a win the move order leads to costs at most twice as many moves,
// one behind a bad early choice far fewer. Every position is still searched once. Short turns
// (the first walk's a few hundred moves) let the others in before a bad choice has cost much;
// much shorter ones split the easy deals, most of which the first walk wins in one turn.
constexpr std::size_t JuggledWalks = 6;
constexpr std::uint64_t Slice = 256;
// The first walks of the first thread all set out from the start, each breaking ties between
// equally promising moves its own way. Which of the tied moves leads to a win is often a matter
// of luck, and one order may lose millions of nodes where another wins at once; as they share
// the seen-set, each position is still searched once, by the walk that reached it first.
constexpr std::size_t StartWalks = 4;

// The tie-breaking order of a thread's walk `w`: its own for each walk that sets out from the
// start, and the search's for the first walk and the walks that take over parts of the others.
std::uint64_t WalkOrder(const Limits& limits, std::size_t w) {
    return limits.probes && w < StartWalks ? limits.orderSeed ^ (w * 0x9e3779b97f4a7c15ULL) : limits.orderSeed;
}

// Gives an idle walk the untried moves nearest the start of another; false when none has any.
bool Feed(std::vector<Walk>& walks, std::size_t idle) {
    for (std::size_t i = 1; i < walks.size(); ++i)
        if (auto task = walks[(idle + i) % walks.size()].GiveShallowest()) {
            walks[idle].Load(std::move(*task));
            return true;
        }
    return false;
}

// A win the move order finds late is often found at once when moves of equal promise come in
// another order. So now and then the first thread searches the deal afresh in a shuffled order:
// each time the nodes spent have doubled, with a thirty-second of them as its budget and a small
// seen-set of its own. A probe is a whole search under the same shortcuts or fewer, so whatever it
// decides decides the deal; one that runs out of budget is let go. Probes start at fixed counts
// of nodes, so one thread still gives the same verdict on every machine.
class Probes {
public:
    explicit Probes(const Position& from) : start(from) {}

    void RunDue(Shared& shared) {
        const std::uint64_t spent = shared.nodes.load();
        if (spent < next || shared.over.load()) return;
        next = spent * 2;
        if (!beamed && spent >= BeamAt) {
            beamed = true;
            RunBeam(shared, spent);
            if (shared.over.load()) return;
        }
        const Limits& main = shared.limits;
        Limits limits = main;
        limits.threads = 1;
        limits.probes = false;
        limits.keptMemory = nullptr;  // the search's own tables are in it
        // Alone, the thread has no one to wait for it, and the search cannot end meanwhile.
        if (shared.threads > 1) limits.stop = &shared.probeOff;
        // Probes let cards up from a column without an immediate use, and every other one
        // from the talon too: that proves no more, but many wins come far sooner that way. The
        // first of them keeps the order as it is.
        limits.orderSeed = tried;
        limits.pruning.columnUpNeedsUse = false;
        if (tried++ % 2 == 0) limits.pruning.upNeedsUse = false;
        limits.maxNodes = std::min(spent / 32, main.maxNodes - std::min(main.maxNodes, spent));
        limits.maxBytes = main.maxBytes / 16;
        limits.timeoutMs = main.timeoutMs - static_cast<int>(std::chrono::duration<double, std::milli>(Clock::now() - shared.started).count());
        if (limits.maxNodes == 0 || limits.timeoutMs <= 0) return;
        Outcome outcome = Run(start, limits);
        shared.nodes.fetch_add(outcome.stats.nodes);
        stats.nodes += outcome.stats.nodes;
        stats.peakBytes = std::max(stats.peakBytes, outcome.stats.peakBytes);
        if (outcome.verdict == Result::Type::SOLVED || outcome.verdict == Result::Type::UNSOLVABLE)
            shared.End(outcome.verdict, &outcome.line);
    }

    Stats stats;  // nodes of all probes, the memory of the largest

private:
    // Once, when the search has gone on for a while: the most promising positions of each depth
    // taken further (see BeamProbe.h), with half the nodes spent. It finds some wins that the
    // depth-first search, in any order of equal moves, meets only after tens of millions. Like
    // the probes it lets cards go up without an immediate use, which brings many wins sooner.
    // It keeps the runs moved off a card that nothing could follow onto: those are dead ends,
    // but as the beam keeps only the best positions of a depth, leaving them out changes which
    // others it keeps, and it then missed wins it had found.
    void RunBeam(Shared& shared, std::uint64_t spent) {
        const Limits& main = shared.limits;
        Pruning pruning = main.pruning;
        pruning.upNeedsUse = false;
        pruning.columnUpNeedsUse = false;
        pruning.runNeedsFollower = false;
        BeamLimits limits;
        limits.maxNodes = std::min(spent / 2, main.maxNodes - std::min(main.maxNodes, spent));
        limits.maxBytes = main.maxBytes / 16;
        if (shared.threads > 1) limits.stop = &shared.probeOff;
        limits.deadline = shared.started + std::chrono::milliseconds(main.timeoutMs);
        std::uint64_t nodes = 0;
        std::optional<std::vector<SearchMove>> line = BeamWin(start, pruning, limits, nodes);
        shared.nodes.fetch_add(nodes);
        stats.nodes += nodes;
        if (line) shared.End(Result::Type::SOLVED, &*line);
    }

    static constexpr std::uint64_t First = 16384;
    static constexpr std::uint64_t BeamAt = std::uint64_t{1} << 19;
    bool beamed = false;
    const Position start;
    std::uint64_t next = First;
    std::uint64_t tried = 0;
};

void Juggle(Shared& shared, std::vector<Walk>& walks, Probes* probes) {
    for (bool busy = true; busy && !shared.over.load();) {
        busy = false;
        for (std::size_t w = 0; w < walks.size() && !shared.over.load(); ++w) {
            if (walks[w].Idle() && !Feed(walks, w)) continue;
            walks[w].Go(Slice >> w);
            busy = true;
        }
        if (probes != nullptr && busy) probes->RunDue(shared);
    }
}

// One thread's share of the search: its own walks by turns, and once they all run dry the
// untried moves another thread hands over, until the search is over.
void Serve(Shared& shared, std::vector<Walk>& walks, Probes* probes = nullptr) {
    for (Task task;;) {
        Juggle(shared, walks, probes);
        if (!shared.Take(task)) return;
        walks[0].Load(std::move(task));
    }
}

}  // namespace

Outcome Run(const Position& start, const Limits& limits) {
    Shared shared(limits);
    std::vector<std::vector<Walk>> crews(static_cast<std::size_t>(shared.threads));
    for (std::size_t t = 0; t < crews.size(); ++t) {
        crews[t].reserve(JuggledWalks);
        for (std::size_t i = 0; i < JuggledWalks; ++i) crews[t].emplace_back(shared, static_cast<int>(t), WalkOrder(limits, i));
    }
    Probes probes(start);
    if (crews[0][0].Begin(start)) {
        if (limits.probes)
            for (std::size_t w = 1; w < StartWalks; ++w) crews[0][w].Load(crews[0][0].Restart(crews[0][w].Order()));
        std::vector<std::thread> helpers;
        for (std::size_t t = 1; t < crews.size(); ++t) helpers.emplace_back([&shared, &crews, t] { Serve(shared, crews[t]); });
        Serve(shared, crews[0], limits.probes ? &probes : nullptr);
        for (auto& helper : helpers) helper.join();
    }
    Outcome outcome{shared.verdict, {}, {}, std::chrono::duration<double, std::milli>(Clock::now() - shared.started).count()};
    for (auto& crew : crews)
        for (Walk& walk : crew) outcome.stats.Merge(walk.Finish());
    outcome.stats.seenBytes = shared.seen.Bytes();
    outcome.stats.peakBytes += outcome.stats.seenBytes + probes.stats.peakBytes;
    outcome.stats.nodes += probes.stats.nodes;
    outcome.stats.forgotten = shared.seen.Forgotten();
    if (outcome.verdict == Result::Type::SOLVED) outcome.line = std::move(shared.line);
    return outcome;
}

}  // namespace search
