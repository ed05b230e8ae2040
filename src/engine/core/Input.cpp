#include "engine/core/Input.h"

#include "engine/core/EventSystem.h"
#include "engine/core/Scene.h"

namespace engine {

Input& Input::Get() {
    static Input input;
    return input;
}

namespace {

// Handlers found before the first call: one added by a handler waits for the next press, and one
// destroyed by an earlier handler of the same press is skipped.
void SendKey(const KeyPress& press) {
    std::vector<Handle<Component>> handlers;
    for (IKeyHandler* handler : Scene::Get().FindObjectsOfType<IKeyHandler>())
        if (auto* component = dynamic_cast<Component*>(handler)) handlers.emplace_back(component);
    for (const Handle<Component>& handle : handlers)
        if (Component* component = handle.Get(); component && component->isActiveAndEnabled())
            dynamic_cast<IKeyHandler*>(component)->OnKey(press);
}

}  // namespace

void Input::Push(PointerAction action, Vec2 position, int pointerId) {
    queue_.emplace_back(PointerInput{action, position, pointerId});
}

void Input::PushKey(KeyPress press) { queue_.emplace_back(press); }

void Input::PushPointerDown(Vec2 screenPoint, int pointerId) { Push(PointerAction::Down, screenPoint, pointerId); }

void Input::PushPointerMove(Vec2 screenPoint, int pointerId) { Push(PointerAction::Move, screenPoint, pointerId); }

void Input::PushPointerUp(Vec2 screenPoint, int pointerId) { Push(PointerAction::Up, screenPoint, pointerId); }

void Input::Dispatch() {
    // Handlers that push events (a scripted tap) queue them for the next frame.
    dispatching_.swap(queue_);
    for (const Event& event : dispatching_) {
        if (const auto* pointer = std::get_if<PointerInput>(&event))
            EventSystem::Get().Process(*pointer);
        else
            SendKey(std::get<KeyPress>(event));
    }
    dispatching_.clear();
}

void Input::Reset() {
    queue_.clear();
    dispatching_.clear();
}

}  // namespace engine
