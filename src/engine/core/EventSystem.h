#pragma once
// Routes pointer events to the components that handle them. A component takes an event kind by
// implementing its handler interface.
//
// Routing, per pointer id:
// - Down: the hit list is taken at the point; the event goes to the nearest object, from the
//   front-most hit up its parent chain, that has an enabled handler of IPointerDownHandler. That
//   object "took the down" and gets the matching Up wherever the pointer is released. The
//   nearest IPointerClickHandler and IDragHandler above the hit are remembered too.
// - Move while pressed: once the pointer has moved dragThreshold units from where it went down,
//   the drag target gets BeginDrag, then Drag for that and every later movement. When the drag
//   target is not the object that took the down, that object gets its Up at once (the press has
//   turned into someone else's drag) and no Click follows.
// - Up: Up to the object that took the down, then Click when the nearest click handler above the
//   release hit is the one remembered at the down (released over the same object) and no drag
//   went to another object, then EndDrag when a drag had begun.
// Every object of the chain that is reached gets the call on all its enabled handlers of that
// kind. Objects destroyed meanwhile are skipped. Pointer ids are passed through untouched.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Raycast.h"

namespace engine {

class GameObject;
struct PointerInput;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // canvas points of this event
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // movement since the previous event of this pointer
    // World position of the front-most hit of this event (the pointer's point on the screen plane
    // when nothing is hit), and of the hit at the down.
    Vec3 worldPosition;
    Vec3 pressWorldPosition;
    // Everything under the pointer at this event, front-most first.
    std::vector<RaycastResult> raycastResults;
    GameObject* pointerPress = nullptr;  // the object that took the down
    GameObject* pointerDrag = nullptr;   // the object receiving the drag
    bool dragging = false;

    // The front-most hit of this event, or null.
    [[nodiscard]] GameObject* hitObject() const;
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };

class EventSystem {
public:
    static EventSystem& Get();

    // Distance in UI units a pressed pointer must travel before a drag begins.
    float dragThreshold = 10;

    void Process(const PointerInput& input);
    [[nodiscard]] bool IsPressed(int pointerId = 0) const;
    // Forgets every pointer (a press in progress gets no Up).
    void Reset();

    // The nearest object from `hit` up its parent chain with an enabled handler of kind H.
    template <class H>
    [[nodiscard]] static GameObject* FindHandler(GameObject* hit);
    // Calls `call` on every enabled handler of kind H of `target`; false when it has none.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& call);

private:
    struct PointerState {
        int pointerId = 0;
        bool pressed = false;
        PointerEventData data;
        Handle<GameObject> press;
        Handle<GameObject> click;
        Handle<GameObject> drag;
        bool clickEligible = false;
    };

    EventSystem() = default;
    PointerState& State(int pointerId);
    void Refresh(PointerState& state, Vec2 position);
    void Down(PointerState& state);
    void Move(PointerState& state);
    void Up(PointerState& state);

    std::vector<PointerState> pointers_;
};

template <class H>
GameObject* EventSystem::FindHandler(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        for (int i = 0; i < o->componentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return o;
        }
    }
    return nullptr;
}

template <class H, class F>
bool EventSystem::Execute(GameObject* target, F&& call) {
    if (!target) return false;
    Handle<GameObject> alive(target);
    bool handled = false;
    // A handler may add components or destroy the target; count only what was there before.
    const int count = target->componentCount();
    for (int i = 0; i < count && alive && i < target->componentCount(); ++i) {
        Component* c = target->GetComponentAt(i);
        if (auto* handler = dynamic_cast<H*>(c); handler && c->isActiveAndEnabled()) {
            call(*handler);
            handled = true;
        }
    }
    return handled;
}

}  // namespace engine
