#include "engine/core/Input.h"

#include "engine/core/EventSystem.h"

namespace engine {

Input& Input::Get() {
    static Input input;
    return input;
}

void Input::Push(PointerAction action, Vec2 position, int pointerId) { queue_.push_back({action, position, pointerId}); }

void Input::PushPointerDown(Vec2 screenPoint, int pointerId) { Push(PointerAction::Down, screenPoint, pointerId); }

void Input::PushPointerMove(Vec2 screenPoint, int pointerId) { Push(PointerAction::Move, screenPoint, pointerId); }

void Input::PushPointerUp(Vec2 screenPoint, int pointerId) { Push(PointerAction::Up, screenPoint, pointerId); }

void Input::Dispatch() {
    // Handlers that push events (a scripted tap) queue them for the next frame.
    dispatching_.swap(queue_);
    for (std::size_t i = 0; i < dispatching_.size(); ++i) EventSystem::Get().Process(dispatching_[i]);
    dispatching_.clear();
}

void Input::Reset() {
    queue_.clear();
    dispatching_.clear();
}

}  // namespace engine
