/*
 * Draws the progress towards the next roulette spin and opens the roulette once the count is
 * reached. Showing the strip starts a fill tween, and its completion compares the counts. If the
 * level bar is still banking by then, the opening is handed to that bar's callback and from there
 * to a delayed post on the main thread. Opening posts an event and hides the strip.
 */
#include "pages/RouletteFather.h"

#include <string>

#include "data/RouletteDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/Text.h"
#include "engine/time/Animator.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/time/MainThread.h"
#include "pages/ExpItem.h"
#include "pages/ExpProgress.h"
#include "platform/UBus.h"

namespace {

// With no count configured a spin is always due: the strip is drawn full.
float FillOf(int wins, int needed) { return needed > 0 ? static_cast<float>(wins) / static_cast<float>(needed) : 1; }

}  // namespace

void RouletteFather::Show() {
    RouletteDataManager& roulette = RouletteDataManager::Instance();
    if (!roulette.IsUnlock()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const NewRouletteData& data = roulette.Data();
    const int rest = data.RouletteCount - data.WinChessCount;
    // A rest below 2 is written as a word: with 5 wins needed, 3 won gives "2" and 4 won gives
    // "one".
    if (Info) Info->text = FormatText(InfoFormat, {rest < 2 ? std::string("one") : std::to_string(rest)});
    if (RouletteMove) {
        RouletteMove->SetEnabled(true);
        RouletteMove->Play(MoveState);
    }
    if (!Progress) return;
    engine::KillAll(Progress);
    // The fill starts one win back so that the tween shows the deal just won: 3 wins of 5 grow
    // from 0.4 to 0.6.
    Progress->SetFillAmount(FillOf(data.WinChessCount - 1, data.RouletteCount));
    engine::DOFillAmount(Progress, FillOf(data.WinChessCount, data.RouletteCount), FillTime)
        ->SetDelay(FillDelay)
        ->SetOwner(this)
        ->OnComplete([this] { OnFilled(); });
}

void RouletteFather::OnFilled() {
    const NewRouletteData& data = RouletteDataManager::Instance().Data();
    if (data.WinChessCount < data.RouletteCount) return;
    if (!LevelBar || !LevelBar->IsBanking()) {
        OpenRoulette();
        return;
    }
    // The callback may run after this strip is gone, so it holds a handle and looks the object up
    // again.
    const engine::Handle<RouletteFather> self(this);
    LevelBar->WhenBanked([self] {
        RouletteFather* strip = self.Get();
        if (!strip) return;
        // The page may have been left meanwhile: then the roulette waits for another showing.
        engine::MainThread::Get().Post(
            [strip] {
                if (strip->gameObject()->activeInHierarchy()) strip->OpenRoulette();
            },
            AfterLevelUp, strip);
    });
}

void RouletteFather::OpenRoulette() {
    UBus::Post(UBusEventType::Roulette_Show);
    gameObject()->SetActive(false);
}
