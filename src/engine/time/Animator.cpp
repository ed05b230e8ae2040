/*
 * Each Update advances the time, poses the objects from the current state's clip and then fires
 * the events that were passed. The values to restore are captured through BindAll, which Play
 * calls before the state is first sampled; Rebind writes them back. Event receivers may call Play
 * or Rebind in the middle of an update, so a serial number tells the event loop that its state is
 * over.
 */
#include "engine/time/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Graphic.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Log.h"
#include "engine/time/AnimationEvents.h"
#include "engine/time/Guarded.h"

namespace engine {
namespace {

// Shares the channel number with AnimatedProperty, whose values start at 0, so -1 cannot collide
// with one.
constexpr int ActiveChannel = -1;

using P = AnimatedProperty;

float& Axis(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
float& Channel(Color& c, P p) { return p == P::ColorR ? c.r : p == P::ColorG ? c.g : p == P::ColorB ? c.b : c.a; }

// Reads (write == nullptr) or writes one animated property of an object.
float Access(GameObject& object, P property, const float* write) {
    RectTransform& t = *object.transform();
    // The setters take a whole vector, so a write changes one axis of the current value and stores
    // it all; the other axes stay as they are.
    const auto vector = [&](Vec3 value, int axis, auto store) {
        if (!write) return Axis(value, axis);
        Axis(value, axis) = *write;
        store(value);
        return *write;
    };
    switch (property) {
    case P::LocalPositionX:
    case P::LocalPositionY:
    case P::LocalPositionZ:
        // The subtraction needs X, Y and Z to stay adjacent and in this order in the enum:
        // LocalPositionZ gives axis 2. Scale and rotation below rely on the same.
        return vector(t.localPosition(), static_cast<int>(property) - static_cast<int>(P::LocalPositionX),
                      [&](Vec3 v) { t.SetLocalPosition(v); });
    case P::AnchoredPositionX:
    case P::AnchoredPositionY:
        return vector(Vec3(t.anchoredPosition()), property == P::AnchoredPositionX ? 0 : 1,
                      [&](Vec3 v) { t.SetAnchoredPosition(v.xy()); });
    case P::ScaleX:
    case P::ScaleY:
    case P::ScaleZ:
        return vector(t.localScale(), static_cast<int>(property) - static_cast<int>(P::ScaleX),
                      [&](Vec3 v) { t.SetLocalScale(v); });
    case P::RotationX:
    case P::RotationY:
    case P::RotationZ:
        return vector(t.localEulerAngles(), static_cast<int>(property) - static_cast<int>(P::RotationX),
                      [&](Vec3 v) { t.SetLocalEulerAngles(v); });
    case P::ColorR:
    case P::ColorG:
    case P::ColorB:
    case P::ColorA: {
        auto* graphic = object.GetComponent<Graphic>();
        // Without a graphic a read gives 0 and a write does nothing; a missing canvas group is
        // treated alike.
        if (!graphic) return 0.0f;
        if (write) Channel(graphic->color, property) = *write;
        return Channel(graphic->color, property);
    }
    case P::GroupAlpha: {
        auto* group = object.GetComponent<CanvasGroup>();
        if (!group) return 0.0f;
        if (write) group->alpha = *write;
        return group->alpha;
    }
    }
    return 0.0f;
}

bool ActiveAt(const ClipActiveTrack& track, float t) {
    // The track must have a key; Sample skips empty ones. The first key's value also holds before
    // its time: with keys (1, true) and (3, false), times 0 and 2 give true, and 3 gives false.
    bool active = track.keys.front().second;
    for (const auto& [time, value] : track.keys)
        if (time <= t) active = value;
    return active;
}

}  // namespace

void Animator::AddState(std::string state, std::shared_ptr<const AnimationClip> clip) {
    // Null clips never enter states_, so the other methods use a state's clip unchecked.
    if (!clip) return;
    states_.push_back({std::move(state), std::move(clip)});
    // The next Play binds again to pick up the new clip's properties; those already bound keep
    // their first rest value, since Bound returns the existing entry.
    bound_ = false;
}

// The first of several states with one name is found. The pointer goes into states_, so an
// AddState can invalidate it.
const Animator::State* Animator::Find(std::string_view state) const {
    const auto found = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == state; });
    return found == states_.end() ? nullptr : &*found;
}

bool Animator::GetBool(const std::string& parameter) const {
    const auto found = parameters_.find(parameter);
    return found != parameters_.end() && found->second;
}

void Animator::Play(std::string_view state) {
    if (!Find(state)) {
        Log::Warn("Animator: no state \"" + std::string(state) + "\"");
        return;
    }
    // Has to come before any sampling by the new state, or moved values would be recorded as the
    // rest pose.
    BindAll();
    current_ = std::string(state);
    time_ = 0;
    fresh_ = true;
    ++playSerial_;
}

// Finds the binding of a path and channel, or creates it and reads its rest value. The pointer is
// good only until the next binding is added, so callers use it at once.
Animator::Binding* Animator::Bound(const std::string& path, int channel) {
    for (Binding& b : bindings_)
        if (b.channel == channel && b.path == path) return &b;
    GameObject* object = path.empty() ? gameObject() : gameObject()->Find(path);
    if (!object) Log::Warn("Animator: no object \"" + path + "\" under \"" + gameObject()->name + "\"");
    // A path that leads to no object is stored too, so its warning is logged once and not at every
    // sample.
    Binding binding{path, channel, Handle<GameObject>(object), 0};
    if (object)
        binding.rest = channel == ActiveChannel ? (object->activeSelf() ? 1.0f : 0.0f)
                                                : Access(*object, static_cast<P>(channel), nullptr);
    bindings_.push_back(std::move(binding));
    return &bindings_.back();
}

void Animator::BindAll() {
    // The rest pose is read once, before any clip has moved anything.
    if (bound_) return;
    bound_ = true;
    // Covers every state, not just the one about to play, so that one state's clip cannot move a
    // property before its rest value is read for another.
    for (const State& state : states_) {
        for (const ClipCurve& curve : state.clip->curves()) Bound(curve.path, static_cast<int>(curve.property));
        for (const ClipActiveTrack& track : state.clip->activeTracks()) Bound(track.path, ActiveChannel);
    }
}

void Animator::Rebind() {
    for (Binding& b : bindings_) {
        GameObject* object = b.object.Get();
        if (!object) continue;
        if (b.channel == ActiveChannel)
            object->SetActive(b.rest != 0);
        else
            Access(*object, static_cast<P>(b.channel), &b.rest);
    }
    current_.clear();
    time_ = 0;
    fresh_ = true;
    // Stops an event loop that is still running when a receiver calls Rebind.
    ++playSerial_;
}

void Animator::Sample(const AnimationClip& clip, float t) {
    for (const ClipCurve& curve : clip.curves()) {
        const float value = curve.curve.Evaluate(t);
        if (GameObject* object = Bound(curve.path, static_cast<int>(curve.property))->object.Get())
            Access(*object, curve.property, &value);
    }
    for (const ClipActiveTrack& track : clip.activeTracks()) {
        if (track.keys.empty()) continue;
        if (GameObject* object = Bound(track.path, ActiveChannel)->object.Get()) object->SetActive(ActiveAt(track, t));
    }
}

void Animator::Update(float dt) {
    if (current_.empty()) {
        if (states_.empty()) return;
        Play(states_.front().name);
    }
    // Never null here: Play accepts only names that Find knows, and states are not removed.
    const State* state = Find(current_);
    const AnimationClip& clip = *state->clip;
    // A receiver that calls AddState may leave `state` dangling; `clip` refers to the clip itself,
    // which this copy keeps alive through the events.
    const std::shared_ptr<const AnimationClip> keep = state->clip;
    const double from = time_;
    time_ += static_cast<double>(dt) * speed;
    const double length = clip.length();
    // time_ itself is never wrapped, so FireEvents can count the loops. With length 2, time 5
    // samples a loop at 1 and a non-looping clip at 2; a loop at time 4 gives 0 here and is
    // sampled at 2.
    const double local = clip.loop() && length > 0 ? std::fmod(time_, length) : std::min(time_, length);
    // A loop that lands exactly on its end shows its last pose, not its first.
    const bool atLoopEnd = clip.loop() && local == 0 && time_ > 0;
    Sample(clip, static_cast<float>(atLoopEnd ? length : local));
    // Fired after sampling, so receivers find the objects in their new pose.
    FireEvents(clip, from, time_);
}

void Animator::FireEvents(const AnimationClip& clip, double from, double to) {
    // Cleared before any delivery, so that a Play made by a receiver can set it again for its own
    // first update.
    const bool fresh = std::exchange(fresh_, false);
    const auto& events = clip.events();
    if (events.empty()) return;
    const double length = clip.length();
    const long lastCycle = clip.loop() && length > 0 ? static_cast<long>(to / length) : 0;
    // Every loop touched by the step is walked. With length 2 and an event at 0.5, a step from 1.8
    // to 4.6 covers cycles 0 to 2 and fires at 2.5 and 4.5.
    const long firstCycle = clip.loop() && length > 0 ? static_cast<long>(from / length) : 0;
    const unsigned long serial = playSerial_;
    for (long cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const ClipEvent& event : events) {
            const double at = cycle * length + event.time;
            // Relies on the clip keeping its events in time order.
            if (at > to) break;
            // The start of the step is excluded, since the previous update already fired it; only
            // a state's first update includes it, which lets an event at time 0 fire.
            if (at > from || (fresh && at == from)) {
                Deliver(event.name);
                if (serial != playSerial_ || !isActiveAndEnabled()) return;
            }
        }
    }
}

void Animator::Deliver(const std::string& eventName) {
    GameObject* object = gameObject();
    // Walks by index and reads the count anew each round, because a receiver may add or remove
    // components.
    for (int i = 0; i < object->componentCount(); ++i) {
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(object->GetComponentAt(i)))
            RunGuarded("animation event", [&] { receiver->OnAnimationEvent(eventName); });
        if (i >= object->componentCount()) break;
    }
}

}  // namespace engine
