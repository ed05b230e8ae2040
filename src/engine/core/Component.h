#pragma once
// Behaviour attached to a scene object. The object owns its components; the engine calls the
// hooks below in this order: Awake at creation, OnEnable when it becomes active in the
// hierarchy, Start before its first Update, Update once a frame while active, OnDisable when it
// becomes inactive, OnDestroy just before it is deleted at the end of the frame.
//
// A component added while the frame's update walk runs gets its Start and first Update in the
// next frame. A component waiting for its end-of-frame destruction gets no further Update.
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class RectTransform;

class Component : public Object {
public:
    ~Component() override = default;

    [[nodiscard]] GameObject* gameObject() const { return gameObject_; }
    [[nodiscard]] RectTransform* transform() const;
    // Enabled and its object active in the hierarchy.
    [[nodiscard]] bool isActiveAndEnabled() const;
    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Destroy was called on it or on an object above it; it goes at the end of the frame.
    [[nodiscard]] bool IsDestroying() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float dt) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend void Destroy(Component*);
    // Delivers OnEnable or OnDisable when isActiveAndEnabled no longer matches what was told.
    void SyncEnabledState();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool destroyRequested_ = false;
    bool enabledNotified_ = false;  // whether OnEnable was delivered without a matching OnDisable
    unsigned long addedInWalk_ = 0;  // the update walk during which it was added, 0 for none
};

}  // namespace engine
