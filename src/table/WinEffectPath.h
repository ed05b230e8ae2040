#pragma once
// The win celebration: the cards join one after another and run as a chain around a figure,
// the first card leading and every other one held a fixed number of waypoints behind it.
// WinEffectBase is what the celebration manager drives; the chain is its only kind.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "table/WinEffectPathDefine.h"
#include "table/WinEffectPathEffect.h"

class WinEffectBase {
public:
    virtual ~WinEffectBase() = default;
    virtual void Enter(std::function<void()> onComplete) = 0;
    virtual void Exit() = 0;
    virtual void Update() = 0;

protected:
    std::function<void()> _onComplete;
};

class WinEffectPath final : public WinEffectBase {
public:
    // The chain has one slot per waypoint; motions beyond it are not driven.
    static constexpr std::size_t MaxChain = 52;
    // The pause between two cards joining, as a share of the figure's EnterTime.
    static constexpr float JoinPauseShare = 0.33f;

    // The entry routine runs on MonoUtils::RoutineHost, or on `fallbackHost` when that slot is
    // empty, so that a missing host cannot leave the celebration without its end.
    WinEffectPath(std::shared_ptr<const WinEffectPathData> pathData, const std::vector<engine::GameObject*>& cards,
                  engine::Component* fallbackHost = nullptr);
    ~WinEffectPath() override;

    void Enter(std::function<void()> onComplete) override;
    void Exit() override;
    void Update() override;

    // The motions in the order the cards joined.
    [[nodiscard]] const std::vector<std::unique_ptr<WinEffectPathEffect>>& Effects() const { return _effects; }

private:
    static engine::Routine EntryRoutine(WinEffectPath* self, std::function<void()> onComplete);
    void Join(std::size_t cardIndex);

    engine::RoutineId _effectHandle = 0;
    std::vector<std::unique_ptr<WinEffectPathEffect>> _effects;
    std::mutex _effectsLock;
    std::shared_ptr<const WinEffectPathData> _pathData;
    std::vector<engine::Handle<engine::GameObject>> _cards;
    engine::Handle<engine::Component> _fallbackHost;
    int firstPointIndex = -1;
};
