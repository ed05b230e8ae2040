#pragma once
// Tells the player when the deal on the table can no longer be won. Whenever the table comes to
// rest in a position not asked about yet (after a move, an undo or a wand use), the position as
// it stands goes to the solver on a worker thread, with a node budget and a deadline; a newer
// position cancels the older question. A proven loss shows a calm banner once the cards are at
// rest, so it never interrupts a drag; nothing shows during the tutorial, for a budget spent
// without a verdict, or with the player's switch off.
//
// The answer is taken on the frame thread in Update. On a clock stepped by hand the frame waits
// for it and only the node budget ends a search, so a scripted run sees the same verdict after
// the same moves on every machine.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "deal/solver/PlayPiles.h"
#include "engine/core/Component.h"

class CardBoard;
class SolveWorker;
struct TableObjects;

namespace engine {
class GameObject;
}

class LostDealWatch : public engine::Component {
public:
    enum class Verdict { Pending, Yes, No, Unknown };

    // The settings-store switch "Tell me when a deal is lost", on unless the player turns it off.
    static constexpr std::string_view SwitchKey = "tell_when_lost";
    // About 0.2 s of search on a desktop, far less than the moves of a whole deal take.
    static constexpr std::uint64_t NodeBudget = 300'000;
    static constexpr int DeadlineMs = 1000;
    static constexpr std::size_t MemoryBytes = std::size_t{64} << 20;

    CardBoard* board = nullptr;
    const TableObjects* table = nullptr;
    // Shown while the deal is proven lost.
    engine::GameObject* Banner = nullptr;

    LostDealWatch();
    ~LostDealWatch() override;

    [[nodiscard]] static bool SwitchOn();
    static void SetSwitch(bool on);
    // Whether this build can watch at all (a browser build without threads cannot).
    [[nodiscard]] static bool Offered();

    // Pending while cards move or the solver has not answered about the table at rest.
    [[nodiscard]] Verdict State() const;
    [[nodiscard]] static std::string_view VerdictName(Verdict verdict);
    // The dump's "winnable": the first watch's verdict by name, "unknown" without one.
    [[nodiscard]] static nlohmann::json WinnableSection();

    void Update(float dt) override;

private:
    [[nodiscard]] bool Watching() const;
    void Ask(PlayPiles piles);
    void Forget();
    void TakeAnswer();

    std::unique_ptr<SolveWorker> worker_;
    std::optional<PlayPiles> asked_;
    Verdict verdict_ = Verdict::Unknown;
};
