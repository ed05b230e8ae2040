#pragma once
// Pointer and key input of the frame. The front end (or a test, or the headless driver) queues
// events as they arrive; the frame step calls Dispatch first, which hands them in arrival order
// to the EventSystem (pointers) and to every active key handler of the scene (keys). Events
// pushed while Dispatch runs wait for the next frame.
#include <variant>
#include <vector>

#include "engine/core/Keys.h"
#include "engine/core/Math.h"

namespace engine {

enum class PointerAction { Down, Move, Up };

struct PointerInput {
    PointerAction action = PointerAction::Down;
    Vec2 position;  // canvas points: origin top left, y down, UI units
    int pointerId = 0;
};

class Input {
public:
    static Input& Get();

    void PushPointerDown(Vec2 screenPoint, int pointerId = 0);
    void PushPointerMove(Vec2 screenPoint, int pointerId = 0);
    void PushPointerUp(Vec2 screenPoint, int pointerId = 0);
    void PushKey(KeyPress press);

    void Dispatch();
    [[nodiscard]] bool HasPending() const { return !queue_.empty(); }
    // Drops queued events.
    void Reset();

private:
    Input() = default;
    void Push(PointerAction action, Vec2 position, int pointerId);

    using Event = std::variant<PointerInput, KeyPress>;
    std::vector<Event> queue_;
    std::vector<Event> dispatching_;
};

}  // namespace engine
