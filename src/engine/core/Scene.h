#pragma once
// The world: the root objects, the UI canvas they are laid out on, and the phase functions the
// frame step calls in this order: Input::Get().Dispatch(), UpdateComponents(dt),
// RemoveDestroyed(), Draw(renderer).
//
// Canvas and roots: the canvas is canvasWidth (1080) UI units wide and canvasHeight high (1920
// until the front end says otherwise). A root object is laid out inside the whole canvas: its
// anchors refer to the canvas rectangle and its local space has the canvas centre as origin,
// y up. World space is the canvas space scaled down by 100 (1 world unit = 100 UI units).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/PaintList.h"

namespace engine {

class Renderer;

inline constexpr float UnitsPerWorldUnit = 100.0f;
inline constexpr float DefaultCanvasWidth = 1080.0f;
inline constexpr float DefaultCanvasHeight = 1920.0f;

class Scene {
public:
    static Scene& Get();

    // Deletes every object (OnDisable / OnDestroy first), empties the input queue and the
    // pointer states, restores the default canvas size and a safe area of no insets, then runs the
    // reset hooks.
    void Reset();
    // A hook run at the end of every Reset, for statics that live above the engine (single
    // instance bases). Hooks stay registered across resets.
    static void AddResetHook(std::function<void()> hook);

    GameObject* Create(std::string name, GameObject* parent = nullptr);
    [[nodiscard]] int rootCount() const { return static_cast<int>(roots_.size()); }
    [[nodiscard]] GameObject* GetRoot(int i) const;
    // An object by a '/' separated path whose first name is a root's ("Canvas/Board/Card").
    // Inactive objects are found too.
    [[nodiscard]] GameObject* Find(std::string_view path) const;

    // Live components of a type, depth first over the roots. "Live": not waiting for its
    // end-of-frame destruction. Inactive objects are skipped unless includeInactive.
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : roots_) Collect(*root, includeInactive, found);
        return found;
    }
    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // Destroys, at the end of the frame, every root not marked by DontDestroyOnLoad.
    void UnloadScene();

    [[nodiscard]] float canvasWidth() const { return canvasWidth_; }
    [[nodiscard]] float canvasHeight() const { return canvasHeight_; }
    [[nodiscard]] Vec2 canvasSize() const { return {canvasWidth_, canvasHeight_}; }
    // Sizes that are not positive are refused with a log line.
    void SetCanvasSize(float width, float height);
    // Keeps the width at 1080 units and gives the height the window's shape.
    void SetCanvasSizeFromWindow(int pixelWidth, int pixelHeight);

    // --- phases of one frame ---
    // Start (once) then Update on every enabled component of every active object, depth first.
    void UpdateComponents(float dt);
    // Carries out the Destroy calls made since the last time.
    void RemoveDestroyed();
    // Builds the paint list and draws it through the renderer.
    void Draw(Renderer& renderer);

    // The paint list rebuilt from the current scene (hit tests call this too).
    const PaintList& BuildPaintList();

    // Increases by one for each update walk; 0 when no walk runs.
    [[nodiscard]] unsigned long currentWalk() const { return walking_ ? walkSerial_ : 0; }

private:
    friend class GameObject;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);

    Scene() = default;

    template <class T>
    static void Collect(const GameObject& object, bool includeInactive, std::vector<T*>& found) {
        if (object.destroyRequested_ || (!includeInactive && !object.activeInHierarchy_)) return;
        for (const auto& c : object.components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyRequested_) found.push_back(typed);
        for (const auto& child : object.children_) Collect(*child, includeInactive, found);
    }
    void CollectUpdatable(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Handle<GameObject>> pendingObjects_;
    std::vector<Handle<Component>> pendingComponents_;
    std::vector<Handle<GameObject>> removingObjects_;
    std::vector<Handle<Component>> removing_;
    std::vector<Handle<Component>> updateBuffer_;
    PaintList paintList_;
    float canvasWidth_ = DefaultCanvasWidth;
    float canvasHeight_ = DefaultCanvasHeight;
    unsigned long walkSerial_ = 0;
    bool walking_ = false;
};

}  // namespace engine
