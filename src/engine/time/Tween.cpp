/*
 * Moves a playhead along each tween's delay and cycles, and turns each move into Render calls
 * inside single cycles. Tweens::Advance calls MoveTo with the new time; MoveTo starts the tween
 * once its delay is over, walks forwards or backwards across cycle borders, then runs the
 * completion callbacks. Setters and callbacks may kill tweens, add new ones or reset the system
 * midway, so the walks check killed_ between cycles and the list loops work by index on a copied
 * pointer.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/time/Guarded.h"

namespace engine {
namespace {

// Frame times add up in float steps; a playhead this close to an end has reached it.
constexpr double TimeEpsilon = 1e-5;

}  // namespace

// The default ease is read at construction, so changing it later leaves existing tweens as they
// are.
Tween::Tween() : ease_(Tweens::Get().defaultEase) {}

TweenPtr Tween::SetEase(Ease ease) {
    ease_ = ease;
    // Eased prefers a curve to the plain ease, so an earlier curve has to go for this ease to take
    // effect.
    curve_.reset();
    return shared_from_this();
}

TweenPtr Tween::SetEase(AnimationCurve curve) {
    curve_ = std::make_shared<const AnimationCurve>(std::move(curve));
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means endless, and 0 is raised to 1.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
    relative_ = relative;
    return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> callback) {
    if (callback) onComplete_.push_back(std::move(callback));
    return shared_from_this();
}

TweenPtr Tween::SetTarget(Object* target) {
    target_ = target;
    targetHandle_ = Handle<Object>(target);
    return shared_from_this();
}

TweenPtr Tween::SetOwner(Object* owner) {
    owner_ = Handle<Object>(owner);
    return shared_from_this();
}

bool Tween::Alive() const { return !targetHandle_.Expired() && !owner_.Expired(); }

long Tween::LoopCount() const { return loops_ < 0 ? LONG_MAX : loops_; }

double Tween::LoopSpan() const {
    const double cycle = CycleLength();
    // Tested before the loop count, so that an endless tween of zero length has a finite end and
    // can complete.
    if (cycle <= 0) return 0;
    return loops_ < 0 ? std::numeric_limits<double>::infinity() : cycle * loops_;
}

double Tween::FullDuration() const { return delay_ + LoopSpan(); }

float Tween::Eased(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    return curve_ ? curve_->Evaluate(t) : Evaluate(ease_, t);
}

void Tween::Kill(bool complete) {
    if (!IsActive() || parent_) return;
    if (complete && Alive()) {
        if (moving_) {
            // Finished once the move that runs this callback has returned.
            completeRequested_ = true;
            return;
        }
        // Makes the current cycle the last: in cycle_ 4 the count becomes 5, which gives
        // FullDuration a finite end to move to.
        if (loops_ < 0) loops_ = static_cast<int>(cycle_) + 1;
        MoveTo(FullDuration());
    }
    killed_ = true;
}

void Tween::MoveTo(double target) {
    const bool entering = !entered_;
    const double from = position_;
    const double full = FullDuration();
    if (target > full - TimeEpsilon) target = full;
    // The first move goes through even at time 0, so a tween with no length still starts and
    // renders.
    if (!entering && target == from) return;
    entered_ = true;
    position_ = target;
    if (target < delay_ && !started_) return;
    moving_ = true;
    if (!started_) {
        started_ = true;
        OnStart();
    }
    const double span = LoopSpan();
    // Takes the delay off both ends: with delay 0.5 and cycle 1, a move from 0.25 to 0.75 walks
    // from 0 to 0.25.
    const double a = std::clamp(from - delay_, 0.0, span);
    const double b = std::clamp(target - delay_, 0.0, span);
    if (b >= a)
        WalkForward(a, b);
    else
        WalkBackward(a, b);
    moving_ = false;
    // Completion needs a forward move. completed_ is set before the callbacks run, so a Kill from
    // one of them does nothing.
    if (!killed_ && !completed_ && target >= full && target >= from) {
        completed_ = true;
        RunCompletion();
    }
    if (completeRequested_) {
        completeRequested_ = false;
        Kill(true);
    }
}

void Tween::WalkForward(double from, double to) {
    const double cycle = CycleLength();
    if (cycle <= 0) {
        Render(0, 0);
        return;
    }
    const long last = LoopCount() - 1;
    double cur = from;
    // With cycle 1 and 3 loops, a move from 0.8 to 2.3 renders 0.8 to 1, 0 to 1, then 0 to 0.3.
    // The strict comparison makes a move that lands exactly on a border stay at the end of the old
    // cycle.
    while (cycle_ < last && to > (cycle_ + 1) * cycle) {
        RenderCycle(cur - cycle_ * cycle, cycle);
        if (killed_) return;
        ++cycle_;
        cur = cycle_ * cycle;
        OnNewCycle(loopType_ == LoopType::Restart || cycle_ % 2 == 0);
        if (killed_) return;
    }
    RenderCycle(cur - cycle_ * cycle, std::min(to - cycle_ * cycle, cycle));
}

void Tween::WalkBackward(double from, double to) {
    const double cycle = CycleLength();
    if (cycle <= 0) return;
    double cur = from;
    // The mirror of WalkForward: from 2.3 back to 0.8 with cycle 1 it renders 0.3 to 0, 1 to 0,
    // then 1 to 0.8.
    while (cycle_ > 0 && to < cycle_ * cycle) {
        RenderCycle(cur - cycle_ * cycle, 0);
        if (killed_) return;
        cur = cycle_ * cycle;
        --cycle_;
    }
    RenderCycle(std::min(cur - cycle_ * cycle, cycle), std::max(0.0, to - cycle_ * cycle));
}

void Tween::RenderCycle(double from, double to) {
    if (loopType_ == LoopType::Yoyo && cycle_ % 2 == 1) {
        const double cycle = CycleLength();
        // Odd yoyo cycles are mirrored: with cycle 2, 0.5 to 1.25 becomes 1.5 to 0.75.
        Render(cycle - from, cycle - to);
    } else {
        Render(from, to);
    }
}

void Tween::Rewind(bool renderStart) {
    if (renderStart && started_) {
        cycle_ = 0;
        Render(std::max(0.0, position_ - delay_), 0);
    }
    // started_ stays set, so a replay does not call OnStart again and keeps the captured values,
    // while clearing completed_ lets the completion callbacks run again.
    position_ = 0;
    cycle_ = 0;
    entered_ = false;
    completed_ = false;
}

void Tween::RunCompletion() {
    // A completion callback may add another one; only those present now run.
    const std::size_t count = onComplete_.size();
    for (std::size_t i = 0; i < count && !killed_; ++i) {
        // Copied because a callback that adds another may reallocate the vector.
        auto callback = onComplete_[i];
        RunGuarded("tween completion", callback);
    }
}

Tweens& Tweens::Get() {
    static Tweens tweens;
    return tweens;
}

TweenPtr Tweens::Add(TweenPtr tween) {
    tweens_.push_back(tween);
    return tween;
}

void Tweens::Advance(float dt) {
    const std::size_t count = tweens_.size();
    // The count is fixed up front to leave out tweens added during the loop; the second test
    // covers a Reset that empties the list.
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        TweenPtr tween = tweens_[i];
        if (tween->parent_ || !tween->IsPlaying()) continue;
        if (!tween->Alive()) {
            tween->killed_ = true;
            continue;
        }
        tween->MoveTo(tween->position_ + dt);
    }
    // Tweens that have become steps leave the list here, since their sequence advances them.
    std::erase_if(tweens_, [](const TweenPtr& t) { return t->parent_ || !t->IsActive(); });
}

void Tweens::KillAll(const Object* target, bool complete) {
    if (!target) return;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        TweenPtr tween = tweens_[i];
        if (!tween->parent_ && tween->Uses(target)) tween->Kill(complete);
    }
}

bool Tweens::IsTweening(const Object* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const TweenPtr& t) {
        return !t->parent_ && t->IsActive() && t->Uses(target);
    });
}

std::size_t Tweens::ActiveCount() const {
    return std::count_if(tweens_.begin(), tweens_.end(),
                         [](const TweenPtr& t) { return !t->parent_ && t->IsActive(); });
}

void Tweens::Reset() {
    // Flagged as well as dropped, so that a tween still held by a caller, or in the middle of a
    // move, stops too.
    for (auto& tween : tweens_) tween->killed_ = true;
    tweens_.clear();
    defaultEase = Ease::OutQuad;
}

}  // namespace engine
