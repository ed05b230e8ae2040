#pragma once
// Tweens: a value driven from its current state to an end state over a duration, then the
// tween system that advances every live tween once a frame. A tween captures its start value
// when it starts (after its delay), so tweens queued in a sequence start from where the steps
// before them left off.
//
// Lifetime: the system owns the running tweens; callers keep a TweenPtr only to control one.
// A tween never keeps its target alive: once its target or its owner is destroyed it ends
// quietly, without completion callbacks. Kill(false) ends a tween where it is; Kill(true) jumps
// to the end values and runs the completion callbacks, and on an endless loop ends it at the end
// of its current cycle.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Curve.h"
#include "engine/time/Ease.h"

namespace engine {

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Any value through a getter and a setter; T is taken from the end value.
    template <class T>
    static TweenPtr To(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(T)>> setter, T end, float duration);

    // Settings return the tween itself so that they chain.
    TweenPtr SetEase(Ease ease);
    TweenPtr SetEase(AnimationCurve curve);
    TweenPtr SetDelay(float seconds);
    // loops: how many cycles in all; -1 repeats forever.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is taken as an offset from the start value.
    TweenPtr SetRelative(bool relative = true);
    // Completion callbacks add up and run in the order given.
    TweenPtr OnComplete(std::function<void()> callback);
    // What the tween animates: KillAll finds it by this object and it ends with it.
    TweenPtr SetTarget(Object* target);
    // An object whose life bounds the tween's (typically the one its callbacks belong to).
    TweenPtr SetOwner(Object* owner);

    void Kill(bool complete = false);
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    // Neither finished nor killed.
    [[nodiscard]] bool IsActive() const { return !killed_ && !completed_; }
    // Active and not paused.
    [[nodiscard]] bool IsPlaying() const { return IsActive() && !paused_; }
    [[nodiscard]] bool IsComplete() const { return completed_; }
    // One cycle, without the delay.
    [[nodiscard]] float Duration() const { return CycleLength(); }
    // Delay plus every cycle; infinite for an endless loop.
    [[nodiscard]] double FullDuration() const;
    // Time run so far, delay included.
    [[nodiscard]] double Elapsed() const { return position_; }
    [[nodiscard]] bool IsNested() const { return parent_ != nullptr; }
    // True when this tween, or a step of it, animates target.
    [[nodiscard]] virtual bool Uses(const Object* target) const { return target && target == target_; }
    // False once its target, its owner or (for a sequence) a step's target is gone.
    [[nodiscard]] virtual bool Alive() const;

protected:
    Tween();

    [[nodiscard]] virtual float CycleLength() const = 0;
    // Called once, when the tween first runs after its delay.
    virtual void OnStart() {}
    // Moves the tween inside one cycle from `from` to `to` (backwards when to < from, as inside a
    // yoyo sequence).
    virtual void Render(double from, double to) = 0;
    // A new cycle begins; `forward` tells whether it plays forwards.
    virtual void OnNewCycle(bool forward) {}
    // Back to the state before the first run, keeping the captured start values; renderStart
    // also puts the animated values back to their start.
    virtual void Rewind(bool renderStart);
    [[nodiscard]] float Eased(float t) const;
    [[nodiscard]] bool relative() const { return relative_; }

private:
    friend class Sequence;
    friend class Tweens;

    // Moves the playhead (delay and loops included) to target, running everything passed.
    void MoveTo(double target);
    void WalkForward(double from, double to);
    void WalkBackward(double from, double to);
    void RenderCycle(double from, double to);
    [[nodiscard]] long LoopCount() const;
    [[nodiscard]] double LoopSpan() const;
    void RunCompletion();

    Ease ease_;
    std::shared_ptr<const AnimationCurve> curve_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;
    std::vector<std::function<void()>> onComplete_;
    const Object* target_ = nullptr;
    Handle<Object> targetHandle_;
    Handle<Object> owner_;
    Sequence* parent_ = nullptr;

    double position_ = 0;
    long cycle_ = 0;
    bool entered_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool moving_ = false;
    bool completeRequested_ = false;
};

namespace detail {
[[nodiscard]] inline float Mix(float a, float b, float k) { return a + (b - a) * k; }
[[nodiscard]] inline Vec2 Mix(Vec2 a, Vec2 b, float k) { return a + (b - a) * k; }
[[nodiscard]] inline Vec3 Mix(Vec3 a, Vec3 b, float k) { return a + (b - a) * k; }
[[nodiscard]] inline Color Mix(Color a, Color b, float k) { return Lerp(a, b, k); }
[[nodiscard]] inline Color Offset(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
template <class T>
[[nodiscard]] T Offset(T a, T b) { return a + b; }
}  // namespace detail

// A value of type T (float, Vec2, Vec3 or Color) moved between two states.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(duration) {}

    [[nodiscard]] T start() const { return start_; }
    [[nodiscard]] T end() const { return end_; }

protected:
    [[nodiscard]] float CycleLength() const override { return duration_; }
    void OnStart() override {
        start_ = getter_();
        if (relative()) end_ = detail::Offset(start_, end_);
        AdjustEnds(start_, end_);
    }
    // Lets a kind of tween change its captured ends (the shortest way round for a rotation).
    virtual void AdjustEnds(T& start, T& end) {}
    void Render(double from, double to) override {
        const float k = duration_ > 0 ? Eased(static_cast<float>(to / duration_)) : 1.0f;
        setter_(detail::Mix(start_, end_, k));
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    float duration_;
};

// The tween system: owns the running top-level tweens and advances them once a frame.
class Tweens {
public:
    static Tweens& Get();

    // Registers a new tween; the factories call it.
    TweenPtr Add(TweenPtr tween);
    // Moves every live tween on by dt; tweens created meanwhile start with the next frame.
    void Advance(float dt);
    // Kills every tween (and sequence with a step) on target.
    void KillAll(const Object* target, bool complete = false);
    [[nodiscard]] bool IsTweening(const Object* target) const;
    // Running top-level tweens.
    [[nodiscard]] std::size_t ActiveCount() const;
    // Drops every tween without callbacks and restores the default ease.
    void Reset();

    // The ease of every tween that sets none.
    Ease defaultEase = Ease::OutQuad;

private:
    std::vector<TweenPtr> tweens_;
};

template <class T>
TweenPtr Tween::To(std::type_identity_t<std::function<T()>> getter,
                   std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    return Tweens::Get().Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

}  // namespace engine
