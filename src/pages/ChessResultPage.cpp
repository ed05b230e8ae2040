/*
 * Fills and times the result page: Show adds the deal's rewards to DataManager's pending
 * CrownCount and schedules the rows, the roulette strip and the buttons on one running delay.
 * ShowRows advances that delay row by row and hands it back, so what follows starts after the last
 * row. The strip waits on a named timer, which both Show and Hide cancel. Opening and closing fade
 * the whole page's group opacity, whatever the animation argument says.
 */
#include "pages/ChessResultPage.h"

#include <array>
#include <cmath>
#include <utility>

#include "data/DataManager.h"
#include "data/RouletteDataManager.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/time/Animator.h"
#include "engine/time/Timers.h"
#include "engine/time/TweenShortcuts.h"
#include "pages/ExpItem.h"
#include "pages/RouletteFather.h"
#include "pages/TimeCounter.h"

namespace {

struct Tier {
    int bound;  // the tier holds every value up to and including its bound
    int exp;
};

constexpr std::array<Tier, 6> TimeTiers{{{90, 35}, {120, 30}, {150, 25}, {180, 20}, {210, 15}, {240, 10}}};
constexpr std::array<Tier, 6> MoveTiers{{{110, 35}, {120, 30}, {130, 25}, {140, 20}, {150, 15}, {160, 10}}};
constexpr int SlowExp = 5;
constexpr const char* RouletteTimer = "ShowRoulette";

// The first tier that holds `value`, or none.
const Tier* TierOf(const std::array<Tier, 6>& tiers, float value) {
    // The bounds rise, so the first match is the tightest tier: 95 seconds misses 90 and lands on
    // 120, worth 30.
    for (const Tier& tier : tiers)
        if (value <= static_cast<float>(tier.bound)) return &tier;
    return nullptr;
}

}  // namespace

void ChessResultPage::GetTimeExpAndTime(int& exp, int& seconds, std::string& langID) {
    const float time = DataManager::Instance().Time;
    if (const Tier* tier = TierOf(TimeTiers, time)) {
        exp = tier->exp;
        seconds = tier->bound;
        langID = "Within {0} seconds";
        return;
    }
    exp = SlowExp;
    // Times above 240 seconds get here and are rounded up to whole minutes: 250 seconds gives 5.
    seconds = static_cast<int>(std::ceil(time / 60));
    langID = "{0} minutes to complete";
}

void ChessResultPage::GetMoveExpAndMove(int& exp, int& steps, std::string& langID) {
    const int moves = DataManager::Instance().MoveCount;
    if (const Tier* tier = TierOf(MoveTiers, static_cast<float>(moves))) {
        exp = tier->exp;
        steps = tier->bound;
        langID = "Within {0} moves";
        return;
    }
    exp = SlowExp;
    // Integer division rounds up to the next ten: 161 moves give 170, and 170 stays 170.
    steps = (moves + 9) / 10 * 10;
    langID = "{0} moves to complete";
}

void ChessResultPage::Show(bool animation, std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    killTweens();
    // A timer left over from an earlier showing would bring the strip up too early in this one.
    engine::CancelInvoke(this, RouletteTimer);
    engine::CanvasGroup* page = PageGroup();
    page->alpha = 0;
    auto fade = engine::DOFade(page, 1, FadeTime)->SetOwner(this);
    if (onComplete) fade->OnComplete(std::move(onComplete));
    if (engine::Image* backdrop = Backdrop()) SetAlpha(backdrop, BackdropAlpha);
    // The panel has its final size from the start; the opening itself animates only the page's
    // opacity.
    if (PopupBorder) PopupBorder->SetLocalScale({targetScale, targetScale, targetScale});

    const DataManager& data = DataManager::Instance();
    if (Move) Move->text = std::to_string(data.MoveCount);
    if (Timer) Timer->text = TimeCounter::Format(data.Time);
    if (RouletteFather) RouletteFather->gameObject()->SetActive(false);
    if (ResultShow) ResultShow->Play(ShowState);

    if (WinDealExp) {
        // Stops a delayed fade of an earlier showing before the opacity is reset, or it could
        // bring the group up early.
        engine::KillAll(WinDealExp);
        WinDealExp->alpha = 0;
        engine::DOFade(WinDealExp, 1, RowFadeTime)->SetDelay(RowsStart)->SetOwner(this);
    }
    PlaySound("end_game");
    float delay = ShowRows(RowsStart);
    if (RouletteDataManager::Instance().IsUnlock()) {
        // ShowRows returns 1.98 seconds (1.2 + 0.08 + 0.35 + 0.35), so the strip comes at 2.38 and
        // the buttons at 2.68, or at 2.28 while the roulette is locked.
        delay += RouletteGap;
        engine::Invoke(this, RouletteTimer, delay, [this] { ShowRoulette(); });
    }
    if (ButtonGroup) {
        engine::KillAll(ButtonGroup);
        ButtonGroup->alpha = 0;
        engine::DOFade(ButtonGroup, 1, RowFadeTime)->SetDelay(delay + ButtonsGap)->SetOwner(this);
    }
}

float ChessResultPage::ShowRows(float delay) {
    DataManager& data = DataManager::Instance();
    int exp = 0;
    int value = 0;
    std::string format;
    delay += FirstRowGap;
    GetTimeExpAndTime(exp, value, format);
    // Counted at once although the row appears later: 85 seconds, 115 moves and a first win add 35
    // + 30 + 20 = 85 in total.
    data.CrownCount += exp;
    ShowRow(0, FormatText(format, {std::to_string(value)}), exp, delay);
    delay += RowGap;
    GetMoveExpAndMove(exp, value, format);
    data.CrownCount += exp;
    ShowRow(1, FormatText(format, {std::to_string(value)}), exp, delay);
    delay += RowGap;
    // The bonus row is filled in every time but shown, and paid, only on the day's first win.
    const bool firstWin = data.FirstWinInDay;
    if (firstWin) data.CrownCount += FirstWinExp;
    ShowRow(2, FirstWinInfo, FirstWinExp, delay);
    // Has to follow ShowRow, which switches the row on.
    if (ExpResult.size() > 2 && ExpResult[2]) ExpResult[2]->SetActive(firstWin);
    return delay;
}

void ChessResultPage::ShowRow(int index, const std::string& info, int exp, float delay) {
    // A row missing from the layout is skipped; its experience is counted in ShowRows all the
    // same.
    if (static_cast<std::size_t>(index) >= ExpResult.size() || !ExpResult[index]) return;
    engine::GameObject* row = ExpResult[index];
    row->SetActive(true);
    if (auto* item = row->GetComponent<ExpItem>()) item->Show(info, "+" + std::to_string(exp), delay);
}

void ChessResultPage::ShowRoulette() {
    if (!RouletteFather) return;
    RouletteFather->gameObject()->SetActive(true);
    RouletteFather->Show();
}

void ChessResultPage::Hide(bool animation) {
    killTweens();
    engine::CancelInvoke(this, RouletteTimer);
    // The fade may end after the object is destroyed, so the callback holds a handle and checks
    // it.
    engine::Handle<engine::GameObject> page(gameObject());
    engine::DOFade(PageGroup(), 0, FadeTime)->SetOwner(this)->OnComplete([page] {
        if (engine::GameObject* live = page.Get()) live->SetActive(false);
    });
}

engine::CanvasGroup* ChessResultPage::PageGroup() {
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    return group ? group : gameObject()->AddComponent<engine::CanvasGroup>();
}
