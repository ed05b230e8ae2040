#include "pages/WinPage.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "data/RouletteDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/time/Animator.h"
#include "flow/PopUpPage.h"
#include "platform/AnimatorCallback.h"
#include "table/AudioManager.h"

void WinPage::Awake() {
    auto* relay = gameObject()->GetComponentInChildren<AnimatorCallback>(true);
    if (!relay) {
        engine::Log::Error("win page '" + gameObject()->name + "' has no animation relay: it will not close by itself");
        return;
    }
    engine::Handle<WinPage> self(this);
    relay->OnAnimatorTrigger = [self](const std::string& type) {
        if (type != "finished") return;
        if (WinPage* page = self.Get())
            if (auto* popup = page->gameObject()->GetComponent<PopUpPage>()) popup->OnCloseClick();
    };
}

int WinPage::BeatPercent(float seconds) {
    // Single precision on purpose: the 575 s border of the 1% floor depends on it.
    float p = std::clamp(1 + (seconds - 180 + 100) * -0.002f, 0.0f, 1.0f);
    // Slow deals are flattered: the share doubles below 30%, which makes 431 s beat more than 429 s.
    if (p < 0.3f) p *= 2;
    p = std::clamp(p, 0.01f, 0.999f);
    return static_cast<int>(100 * p);
}

void WinPage::OnEnable() {
    RouletteDataManager::Instance().UpdateForGameWin();
    const std::string percent = std::to_string(BeatPercent(DataManager::Instance().Time));
    if (Tips) {
        std::string text = BeatFormat;
        text.replace(text.find("{0}"), 3, percent);
        Tips->text = text;
    }
    AudioManager::Instance()->PlayNewSound("card_win");
    // Played again on every showing: a page is kept and shown again for every win.
    if (auto* animator = gameObject()->GetComponentInChildren<engine::Animator>(true)) animator->Play(ShowState);
}
