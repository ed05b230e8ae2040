#pragma once
// Starts, runs and stops the win celebration over the table, and ends it early on a tap. Its
// object must stay active; the child it is given as TouchArea (built inactive) is shown only
// while a celebration runs, so that it catches the tap without blocking the table otherwise.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventSystem.h"
#include "engine/core/GameObject.h"
#include "table/WinEffectPath.h"
#include "table/WinEffectPathDefine.h"

class WinEffectManager : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::GameObject* TouchArea = nullptr;

    // The cards in celebration order. The completion callback runs at most once per Play: when
    // the chain has run its course, or at a tap, whichever comes first.
    void Play(const std::vector<engine::GameObject*>& cards, std::function<void()> onComplete);
    // Lands every card where it is; does nothing when no celebration runs.
    void Stop();

    [[nodiscard]] bool IsPlaying() const { return _effect != nullptr; }
    [[nodiscard]] const WinEffectPathData* PathData() const { return pathData.get(); }
    [[nodiscard]] WinEffectBase* Effect() const { return _effect.get(); }
    // The figure of the running or last celebration.
    [[nodiscard]] WinEffectPathType Figure() const { return figure; }

    void Update(float dt) override;
    void OnPointerClick(engine::PointerEventData& e) override;

protected:
    // A chain along a figure picked at random.
    [[nodiscard]] std::unique_ptr<WinEffectBase> GetEffect();

private:
    void Finish();
    void ShowTouchArea(bool show) const;

    std::unique_ptr<WinEffectBase> _effect;
    std::array<WinEffectPathType, 4> _pathList = {WinEffectPathType::Club, WinEffectPathType::Diamond,
                                                  WinEffectPathType::Spade, WinEffectPathType::Star};
    std::vector<engine::GameObject*> _cards;
    std::shared_ptr<WinEffectPathData> pathData;
    WinEffectPathType figure = WinEffectPathType::Star;
    std::function<void()> _Callback;
};
