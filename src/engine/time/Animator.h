#pragma once
// Plays animation clips on its object as named states. The first state added is the default
// one, played when nothing else was asked for; Play jumps to a state. Bool parameters are kept
// by name for whoever reads them.
//
// Rebind puts every animated property back to the pose it had before the animator first moved
// it and rewinds to the default state, which samples again at the next Update (Update(0)
// applies it at once). Named clip events, every one of them even when a long frame passes over
// several, go in time order to each component of the object that implements
// IAnimationEventReceiver. A disabled animator stands still.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/AnimationClip.h"

namespace engine {

class Animator : public Component {
public:
    void AddState(std::string state, std::shared_ptr<const AnimationClip> clip);

    // Starts the state from its beginning; an unknown state is logged and ignored.
    void Play(std::string_view state);
    void SetBool(const std::string& parameter, bool value) { parameters_[parameter] = value; }
    [[nodiscard]] bool GetBool(const std::string& parameter) const;
    void Rebind();

    void Update(float dt) override;

    [[nodiscard]] const std::string& currentState() const { return current_; }
    [[nodiscard]] bool IsInState(std::string_view state) const { return current_ == state; }
    // Seconds into the current state's clip (past its length once a non-looping clip ended).
    [[nodiscard]] float stateTime() const { return static_cast<float>(time_); }

    float speed = 1;

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };
    // One animated property of one object, with the value it had before the animator ran.
    struct Binding {
        std::string path;
        int channel;  // an AnimatedProperty, or -1 for the active flag
        Handle<GameObject> object;
        float rest = 0;
    };

    [[nodiscard]] const State* Find(std::string_view state) const;
    void BindAll();
    Binding* Bound(const std::string& path, int channel);
    void Sample(const AnimationClip& clip, float t);
    // Fires the events between the old and the new time, up to one that changed state.
    void FireEvents(const AnimationClip& clip, double from, double to);
    void Deliver(const std::string& eventName);

    std::vector<State> states_;
    std::map<std::string, bool, std::less<>> parameters_;
    std::vector<Binding> bindings_;
    bool bound_ = false;
    std::string current_;
    double time_ = 0;
    bool fresh_ = true;            // nothing sampled yet in this state
    unsigned long playSerial_ = 0;  // changes with every Play
};

}  // namespace engine
