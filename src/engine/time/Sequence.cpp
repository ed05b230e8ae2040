/*
 * Keeps a timeline as a list of child tweens sorted by start time and plays it by moving each
 * child to its own local position. Append, Join, Insert and the callback methods end in AddStep;
 * Append takes its start from CycleLength, and Join from the start Insert last stored. Render cuts
 * a move at the starts and ends of steps and passes each piece to RenderForward or RenderBackward.
 * OnNewCycle and Rewind put the children back for another pass.
 */
#include "engine/time/Sequence.h"

#include <algorithm>

#include "engine/io/Log.h"

namespace engine {
namespace {

// A callback placed on a timeline: a step of no length whose completion is the callback.
class CallbackStep final : public Tween {
protected:
    [[nodiscard]] float CycleLength() const override { return 0; }
    void Render(double, double) override {}
};

}  // namespace

std::shared_ptr<Sequence> Sequence::Create() {
    std::shared_ptr<Sequence> sequence(new Sequence());
    Tweens::Get().Add(sequence);
    return sequence;
}

Sequence& Sequence::Append(TweenPtr tween) { return Insert(static_cast<float>(CycleLength()), std::move(tween)); }

Sequence& Sequence::Join(TweenPtr tween) {
    AddStep(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float at, TweenPtr tween) {
    lastStart_ = std::max(0.0f, at);
    AddStep(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // An absolute time, not a step: with steps ending at 1.5, an interval of 0.5 stores 2.0, and
    // the next Append starts there.
    intervalEnd_ = CycleLength() + std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(static_cast<float>(CycleLength()), std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    auto step = std::make_shared<CallbackStep>();
    step->OnComplete(std::move(callback));
    AddStep(std::max(0.0f, at), std::move(step));
    return *this;
}

void Sequence::AddStep(double start, TweenPtr tween) {
    if (!tween || tween.get() == this || tween->parent_) {
        Log::Warn("Sequence: a step must be a fresh tween that belongs to no sequence");
        return;
    }
    tween->parent_ = this;
    // A negative loop count becomes one pass, because the sequence's length is built from this
    // step's FullDuration.
    if (tween->loops_ < 0) tween->loops_ = 1;
    // upper_bound puts a step after those with the same start, so steps at one time keep the order
    // they were added in.
    const auto at = std::upper_bound(steps_.begin(), steps_.end(), start,
                                     [](double s, const Step& step) { return s < step.start; });
    steps_.insert(at, Step{start, std::move(tween)});
}

float Sequence::CycleLength() const {
    double length = intervalEnd_;
    for (const Step& step : steps_) length = std::max(length, step.start + step.tween->FullDuration());
    return static_cast<float>(length);
}

bool Sequence::Uses(const Object* target) const {
    return Tween::Uses(target) ||
           std::any_of(steps_.begin(), steps_.end(), [target](const Step& s) { return s.tween->Uses(target); });
}

bool Sequence::Alive() const {
    return Tween::Alive() &&
           std::all_of(steps_.begin(), steps_.end(), [](const Step& s) { return s.tween->Alive(); });
}

double Sequence::NextBoundary(double from, double to) const {
    // The first start or end of a step strictly between from and to, in the direction of travel.
    const bool forward = to >= from;
    // With steps at 0 to 1 and 0.5 to 2, a move from 0.2 to 3 stops at 0.5, 1, 2 and 3.
    double next = to;
    for (const Step& step : steps_) {
        for (double at : {step.start, step.start + step.tween->FullDuration()}) {
            if (forward ? (at > from && at < next) : (at < from && at > next)) next = at;
        }
    }
    return next;
}

void Sequence::Render(double from, double to) {
    // Moving from one step boundary to the next keeps the steps' callbacks in time order.
    for (double cur = from; IsActive();) {
        const double next = NextBoundary(cur, to);
        if (to >= from)
            RenderForward(next);
        else
            RenderBackward(next);
        if (next == to) return;
        cur = next;
    }
}

void Sequence::RenderForward(double to) {
    for (const Step& step : steps_) {
        if (to < step.start) break;
        Tween& tween = *step.tween;
        const double target = std::clamp(to - step.start, 0.0, tween.FullDuration());
        // The entered_ test matters for callbacks: having no length, they can already be at the
        // target before they have run.
        if (!tween.entered_ || tween.position_ != target) tween.MoveTo(target);
        if (!IsActive()) return;
    }
}

void Sequence::RenderBackward(double to) {
    // Last step first, so that where steps write the same value, the earlier one has the final
    // say.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        Tween& tween = *step->tween;
        if (!tween.entered_) continue;
        const double target = std::clamp(to - step->start, 0.0, tween.FullDuration());
        if (tween.position_ != target) tween.MoveTo(target);
        if (!IsActive()) return;
    }
}

void Sequence::OnNewCycle(bool forward) {
    // Restart rewinds with renderStart set, last step first, so the earliest step's start value is
    // what remains. Otherwise a forward cycle rewinds without it, and a backward one leaves the
    // steps where they are for RenderBackward.
    if (loopType_ == LoopType::Restart) {
        for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) step->tween->Rewind(true);
    } else if (forward) {
        for (Step& step : steps_) step.tween->Rewind(false);
    }
}

void Sequence::Rewind(bool renderStart) {
    Tween::Rewind(renderStart);
    for (Step& step : steps_) step.tween->Rewind(false);
}

}  // namespace engine
