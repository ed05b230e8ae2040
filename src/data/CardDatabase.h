#pragma once
// Deal selection by difficulty layer: the player walks through the current layer's run of deal
// ids one deal per deal start; wins in a row raise the layer, abandoned deals in a row lower it.
// All of its state lives in the deal-selection record, so the walk goes on across restarts.
#include <array>
#include <memory>

#include "deal/ConfigRecords.h"

class StagePersister;

class CardDatabase {
public:
    static CardDatabase& Instance();
    static void Reset();

    // Advances the current layer's position and returns that deal (recording its ID in CardId).
    const ConfCardData& GetQLayerCardData();
    // Books the outcome of the ending deal and returns the resulting layer (one step at most).
    int DecideQLayer(bool success, bool reallyStarted, bool isStatic);
    // The difficulty-layer row position of a layer: layer + 3, kept within 4-14.
    [[nodiscard]] int GetQLayerConfId(int layer) const;
    // The deal with that id (a missing one is replaced by a random one); records its ID in CardId.
    const ConfCardData& GetCardDataById(int id);

private:
    [[nodiscard]] int TopLayer() const { return _qLayerRange[1] - _qLayerRange[0] + 1; }
    [[nodiscard]] static StagePersister& Record();

    std::array<int, 2> _qLayerRange{4, 14};
};
