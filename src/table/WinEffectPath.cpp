#include "table/WinEffectPath.h"

#include <algorithm>
#include <utility>

#include "platform/MonoUtils.h"

WinEffectPath::WinEffectPath(std::shared_ptr<const WinEffectPathData> pathData,
                             const std::vector<engine::GameObject*>& cards, engine::Component* fallbackHost)
    : _pathData(std::move(pathData)), _cards(cards.begin(), cards.end()), _fallbackHost(fallbackHost) {}

WinEffectPath::~WinEffectPath() { engine::StopCoroutine(_effectHandle); }

void WinEffectPath::Enter(std::function<void()> onComplete) {
    engine::Component* host = MonoUtils::RoutineHost.Get();
    if (!host) host = _fallbackHost.Get();
    _effectHandle = engine::StartCoroutine(host, EntryRoutine(this, std::move(onComplete)));
}

// The routine ends with the path: the destructor stops it, so `self` is valid at every resume.
engine::Routine WinEffectPath::EntryRoutine(WinEffectPath* self, std::function<void()> onComplete) {
    const float pause = self->_pathData->EnterTime * JoinPauseShare;
    const float lastDelay = self->_pathData->LastDelayTime;
    for (std::size_t i = 0; i < self->_cards.size(); ++i) {
        self->Join(i);
        co_await engine::WaitForSeconds{pause};
    }
    co_await engine::WaitForSeconds{lastDelay};
    // The callback may stop the celebration and delete the path; nothing here touches it after.
    if (onComplete) onComplete();
}

void WinEffectPath::Join(std::size_t cardIndex) {
    std::lock_guard lock(_effectsLock);
    // Each card joins one waypoint behind the card before it, so the chain grows backwards.
    const int fromIndex = _effects.empty() ? 0 : _effects.back()->FromIndex() - 1;
    auto effect = std::make_unique<WinEffectPathEffect>(_pathData, fromIndex);
    engine::GameObject* card = _cards[cardIndex].Get();
    effect->Enter(card ? card->transform() : nullptr);
    _effects.push_back(std::move(effect));
}

void WinEffectPath::Exit() {
    engine::StopCoroutine(std::exchange(_effectHandle, 0));
    std::lock_guard lock(_effectsLock);
    // Each card lands through the shared draw-order counter; the chain's orders were all set
    // relative to it without raising it, so it must end where it began.
    const int counter = MonoUtils::CanvasSortingLayerId;
    for (auto& effect : _effects) effect->Exit();
    MonoUtils::CanvasSortingLayerId = counter;
    _effects.clear();
}

void WinEffectPath::Update() {
    std::lock_guard lock(_effectsLock);
    if (_effects.empty()) return;
    WinEffectPathEffect& leader = *_effects.front();
    leader.Update();
    const bool segmentChanged = leader.FromIndex() != firstPointIndex;
    if (segmentChanged) firstPointIndex = leader.FromIndex();
    const float d = leader.Delta();
    const std::size_t count = std::min(_effects.size(), MaxChain);
    for (std::size_t i = 1; i < count; ++i) {
        WinEffectPathEffect& follower = *_effects[i];
        const int slot = firstPointIndex - static_cast<int>(i);
        if (follower.Entered()) {
            if (segmentChanged) follower.ToNextPoint(slot);
            follower.Update(d);
        } else {
            if (segmentChanged) follower.UpdatePoint(slot);
            follower.Update();
        }
    }
}
