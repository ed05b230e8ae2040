/*
 * Turns raw pointer input into press, drag and click calls on scene objects. Process finds the
 * pointer's own state, Refresh updates its position and hits, and Down, Move or Up then acts on
 * them. Down picks the objects for the whole gesture, and the later steps keep to that choice even
 * when the pointer has moved elsewhere. Each pointer id has separate state, so several can be
 * pressed at once.
 */
#include "engine/core/EventSystem.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"

namespace engine {

GameObject* PointerEventData::hitObject() const {
    return raycastResults.empty() ? nullptr : raycastResults.front().gameObject;
}

EventSystem& EventSystem::Get() {
    static EventSystem system;
    return system;
}

// Presses in progress are simply forgotten; no release or end of drag is sent for them.
void EventSystem::Reset() {
    pointers_.clear();
    dragThreshold = 10;
}

bool EventSystem::IsPressed(int pointerId) const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [pointerId](const PointerState& s) { return s.pointerId == pointerId && s.pressed; });
}

EventSystem::PointerState& EventSystem::State(int pointerId) {
    for (PointerState& s : pointers_)
        if (s.pointerId == pointerId) return s;
    pointers_.push_back({});
    pointers_.back().pointerId = pointerId;
    pointers_.back().data.pointerId = pointerId;
    return pointers_.back();
}

void EventSystem::Process(const PointerInput& input) {
    PointerState& state = State(input.pointerId);
    switch (input.action) {
        case PointerAction::Down:
            if (state.pressed) {  // a lost release: finish the old press first
                // The old press ends at its last known place, not at the new one, so a click can
                // only count where the pointer was.
                Refresh(state, state.data.position);
                Up(state);
            }
            Refresh(state, input.position);
            Down(state);
            break;
        case PointerAction::Move:
            Refresh(state, input.position);
            Move(state);
            break;
        case PointerAction::Up:
            Refresh(state, input.position);
            if (state.pressed) Up(state);
            break;
    }
}

void EventSystem::Refresh(PointerState& state, Vec2 position) {
    PointerEventData& data = state.data;
    data.delta = position - data.position;
    data.position = position;
    RaycastAll(position, data.raycastResults);
    data.worldPosition = data.raycastResults.empty() ? ScreenToWorld(position) : data.raycastResults.front().worldPosition;
    data.pointerPress = state.press.Get();
    data.pointerDrag = state.drag.Get();
}

void EventSystem::Down(PointerState& state) {
    PointerEventData& data = state.data;
    GameObject* hit = data.hitObject();
    data.pressPosition = data.position;
    data.pressWorldPosition = data.worldPosition;
    data.delta = {};
    data.dragging = false;
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    // Without a down handler the click object stands in as the pressed one, so it can still
    // receive the release.
    state.press = press ? press : click;
    state.click = click;
    state.drag = FindHandler<IDragHandler>(hit);
    state.clickEligible = click != nullptr;
    state.pressed = true;
    data.pointerPress = state.press.Get();
    data.pointerDrag = state.drag.Get();
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(PointerState& state) {
    if (!state.pressed) return;
    PointerEventData& data = state.data;
    GameObject* drag = state.drag.Get();
    if (!drag) return;
    if (!data.dragging) {
        const Vec2 moved = data.position - data.pressPosition;
        // Squares are compared to avoid a root. With a threshold of 10, a move of (6, 7) gives 85
        // and waits, while (6, 8) gives 100 and starts the drag.
        if (moved.x * moved.x + moved.y * moved.y < dragThreshold * dragThreshold) return;
        data.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // When the drag belongs to another object, the pressed one gets its release now. Clearing
        // the press keeps Up from sending it a second one.
        if (GameObject* press = state.press.Get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            state.press = nullptr;
            data.pointerPress = nullptr;
        }
        // A drag cancels the click unless the same object handles both.
        state.clickEligible = state.clickEligible && state.click.Get() == drag;
    }
    // The move that passes the threshold sends both the begin and the first drag call. The handle
    // is read again because the handlers above have run since.
    Execute<IDragHandler>(state.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Up(PointerState& state) {
    PointerEventData& data = state.data;
    // Cleared before any handler runs, so IsPressed is already false for this pointer inside them.
    state.pressed = false;
    Execute<IPointerUpHandler>(state.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* click = state.click.Get();
    // The click counts only if the release lands on something whose click handler is the object
    // chosen at the press.
    if (click && state.clickEligible && FindHandler<IPointerClickHandler>(data.hitObject()) == click)
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // The end of the drag comes after release and click, and dragging stays true until all three
    // are done, so their handlers can tell a drag from a plain press.
    if (data.dragging)
        Execute<IEndDragHandler>(state.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    state.press = nullptr;
    state.click = nullptr;
    state.drag = nullptr;
    state.clickEligible = false;
}

}  // namespace engine
