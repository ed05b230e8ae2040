#pragma once
// The receiving end of named clip events: an animator delivers each event of the clip it plays
// to every component of its own object that implements this interface.
#include <string>

namespace engine {

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

}  // namespace engine
