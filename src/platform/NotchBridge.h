#pragma once
// The device side that measures a display cutout and answers through a NotchScreenCallback, at
// once or later. None is set where the device has no notch library: no answer ever comes and the
// platform's own safe area stands. The desktop stands in with a fixed answer from its command line.
#include <memory>

#include "platform/NotchScreenCallback.h"

class NotchBridge {
public:
    virtual ~NotchBridge() = default;
    // Asks for the cutout once; the bridge keeps the callback until it has answered.
    virtual void SafeArea(std::shared_ptr<NotchScreenCallback> callback) = 0;

    // Null when none is set.
    [[nodiscard]] static NotchBridge* Get();
    static void Set(std::unique_ptr<NotchBridge> bridge);
};

// Answers every query at once with the same cutout.
class FixedNotchAnswer final : public NotchBridge {
public:
    explicit FixedNotchAnswer(NotchScreen screen) : screen_(screen) {}
    void SafeArea(std::shared_ptr<NotchScreenCallback> callback) override { callback->onResult(true, screen_); }

private:
    NotchScreen screen_;
};
