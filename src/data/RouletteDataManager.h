#pragma once
// The roulette's counters and draw: wins counted toward the next spin (the number needed grows
// with the spins taken today and starts over once a day) and the weighted choice of the segment.
#include <memory>
#include <vector>

#include "data/NewRouletteData.h"
#include "deal/ConfigRecords.h"

class RouletteDataManager {
public:
    static RouletteDataManager& Instance();
    static void Reset();

    // Binds the loaded roulette record (shared, not copied), reads the segments and runs the daily
    // reset check. Called once by DataManager while it loads; `level` is the player's Stage.
    void Init(int level, std::shared_ptr<NewRouletteData> data);

    // The roulette is open to the player: more than six deals won.
    [[nodiscard]] bool IsUnlock() const;
    // Books a won deal and saves the record.
    void UpdateForGameWin();
    // Takes a spin: books it, draws the winning segment by weight, saves, returns its index.
    // Throws std::out_of_range when the table has no segments.
    int Roulette();

    // The bound record, loading the player's records first when nobody has yet.
    [[nodiscard]] NewRouletteData& Data();

    // The segment a draw r in 0 .. total weight - 1 lands on: the first whose running sum of
    // weights is at least r (so the first segment also takes r = 0 whatever its weight); the last
    // one when none is.
    [[nodiscard]] static int SegmentAt(const std::vector<ConfRoulette>& segments, int r);

private:
    void ResetDailyIfDue();

    std::shared_ptr<NewRouletteData> _data;
    int _totalWeight = 0;
    std::vector<ConfRoulette> roulettes;
};
