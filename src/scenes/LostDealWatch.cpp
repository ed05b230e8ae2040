/*
 * Keeps one question to the solver in step with the cards on the table and shows the banner on a
 * proven loss. Each frame Update forgets everything if watching is off, waits while cards move,
 * and otherwise compares the piles with those last asked about. Changed piles start a new search,
 * whose answer settles the verdict until the piles change again.
 */
#include "scenes/LostDealWatch.h"

#include <utility>

#include "board/CardBoard.h"
#include "deal/solver/SolveWorker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Clock.h"
#include "engine/io/SettingsStore.h"
#include "scenes/TablePiles.h"

namespace {

bool ClockByHand() { return engine::Clock::Get().GetMode() == engine::Clock::Mode::Manual; }

// A search that ends without a proof either way becomes Unknown, which does not show the banner.
LostDealWatch::Verdict FromResult(Result::Type type) {
    switch (type) {
        case Result::Type::SOLVED: return LostDealWatch::Verdict::Yes;
        case Result::Type::UNSOLVABLE: return LostDealWatch::Verdict::No;
        default: return LostDealWatch::Verdict::Unknown;
    }
}

}  // namespace

LostDealWatch::LostDealWatch() = default;
LostDealWatch::~LostDealWatch() = default;

bool LostDealWatch::SwitchOn() { return engine::SettingsStore::Instance().GetBool(SwitchKey, true); }

void LostDealWatch::SetSwitch(bool on) { engine::SettingsStore::Instance().SetBool(SwitchKey, on); }

bool LostDealWatch::Offered() { return SolveWorker::Available(); }

// Asks the board again instead of returning verdict_ alone: Update leaves verdict_ untouched while
// cards move, so it still speaks of the position before the move.
LostDealWatch::Verdict LostDealWatch::State() const {
    if (!Watching()) return Verdict::Unknown;
    if (!board->AtRest()) return Verdict::Pending;
    return verdict_;
}

std::string_view LostDealWatch::VerdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Pending: return "pending";
        case Verdict::Yes: return "yes";
        case Verdict::No: return "no";
        case Verdict::Unknown: break;
    }
    return "unknown";
}

nlohmann::json LostDealWatch::WinnableSection() {
    const LostDealWatch* watch = engine::Scene::Get().FindObjectOfType<LostDealWatch>(true);
    return VerdictName(watch ? watch->State() : Verdict::Unknown);
}

// The pointers are tested before the board is used, so a watch whose fields are not filled yet is
// simply off.
bool LostDealWatch::Watching() const {
    return Offered() && board && table && board->DealInPlay() && !board->TutorialShowing() && SwitchOn();
}

void LostDealWatch::Update(float) {
    if (!Watching()) return Forget();
    // A move under way is not complete: the question waits for the cards to land.
    if (!board->AtRest()) return;
    PlayPiles piles = ReadPiles(*table);
    // An empty asked_ differs from any piles, so the first position at rest, and the first after
    // Forget, is asked about.
    if (piles != asked_) Ask(std::move(piles));
    TakeAnswer();
    if (Banner) Banner->SetActive(verdict_ == Verdict::No);
}

void LostDealWatch::Ask(PlayPiles piles) {
    if (!worker_) worker_ = std::make_unique<SolveWorker>();
    SolveLimits limits;
    limits.maxNodes = NodeBudget;
    limits.maxMemoryBytes = MemoryBytes;
    // By hand the budget alone ends a search, the same on every machine; the deadline only
    // keeps a slow machine from spending long on a question.
    limits.timeoutMs = ClockByHand() ? 600'000 : DeadlineMs;
    // The worker gets the piles before they are moved into asked_; the other way round it would be
    // handed a moved-from value.
    worker_->Ask(piles, limits);
    asked_ = std::move(piles);
    verdict_ = Verdict::Pending;
}

void LostDealWatch::TakeAnswer() {
    if (verdict_ != Verdict::Pending) return;
    if (ClockByHand()) worker_->Wait();
    if (const auto answer = worker_->Answer()) verdict_ = FromResult(*answer);
}

// Update calls this every frame while watching is off. asked_ is empty after the first call, so
// the worker is cancelled once and not on each frame.
void LostDealWatch::Forget() {
    if (asked_ && worker_) worker_->Cancel();
    asked_.reset();
    verdict_ = Verdict::Unknown;
    if (Banner) Banner->SetActive(false);
}
