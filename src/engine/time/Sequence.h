#pragma once
// A timeline of tweens and callbacks played as one tween. Append puts a step after everything
// so far, Join starts a step together with the step added last, Insert places one at a time.
// Steps pass on unused time: a long frame runs every step it passes over in time order, each
// reaching its end values and running its callbacks, and a callback costs no time. A looping
// sequence restarts (every step back to its start values) or plays backwards (yoyo).
//
// Steps belong to their sequence: they are controlled through it, and a step added with an
// endless loop plays once. The timeline of a sequence itself is linear; eases apply to steps.
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    [[nodiscard]] static std::shared_ptr<Sequence> Create();

    Sequence& Append(TweenPtr tween);
    Sequence& Join(TweenPtr tween);
    Sequence& Insert(float at, TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    [[nodiscard]] bool Uses(const Object* target) const override;
    [[nodiscard]] bool Alive() const override;

private:
    struct Step {
        double start;
        TweenPtr tween;
    };

    Sequence() = default;
    void AddStep(double start, TweenPtr tween);

    [[nodiscard]] float CycleLength() const override;
    void Render(double from, double to) override;
    [[nodiscard]] double NextBoundary(double from, double to) const;
    void RenderForward(double to);
    void RenderBackward(double to);
    void OnNewCycle(bool forward) override;
    void Rewind(bool renderStart) override;

    std::vector<Step> steps_;  // ordered by start time, then by order of adding
    double intervalEnd_ = 0;
    double lastStart_ = 0;
};

}  // namespace engine
