#pragma once
// A node of the scene: named, tagged, on a layer, active or not, owning its ordered children and
// its components. Every object carries exactly one RectTransform, created with it.
//
// Objects are made by Scene::Create or AddChild and deleted only through Destroy, which takes
// effect at the end of the frame: OnDisable (for components that were enabled) and OnDestroy run
// for the whole subtree, then it is deleted and every Handle to it or its components reads null.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    std::string name;
    std::string tag;
    std::string layer;

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    // Components whose isActiveAndEnabled flips get OnEnable / OnDisable, parents before children.
    void SetActive(bool active);

    [[nodiscard]] RectTransform* transform() const { return transform_; }
    [[nodiscard]] RectTransform* rect() const { return transform_; }

    // --- hierarchy ---
    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
    // Null when i is out of range.
    [[nodiscard]] GameObject* GetChild(int i) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    // Null parent makes it a root. With keepWorldPosition the world position, rotation and scale
    // stay as they were; otherwise the local values stay. Parenting under itself or a descendant
    // is refused with a log line.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    // A new active child at the end of the children.
    GameObject* AddChild(std::string childName);
    // Descendant by a path of names separated by '/' ("Board/Card"); the first child with each
    // name is taken, inactive ones included. Null when a step is missing.
    [[nodiscard]] GameObject* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const GameObject* ancestor) const;
    // True after Destroy was called on it or an ancestor, until it is removed.
    [[nodiscard]] bool IsDestroying() const;
    [[nodiscard]] bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

    // --- components ---
    // Awake runs at once, OnEnable too when the object is active in the hierarchy.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "a component derives from engine::Component");
        static_assert(!std::is_same_v<T, RectTransform>, "every object has its RectTransform already");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        Attach(std::move(owned));
        return component;
    }
    // Components of a type, in the order they were added; destroyed ones are still listed until
    // the end of the frame removes them.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        return found;
    }
    // This object first, then its descendants depth first in sibling order. Inactive objects
    // are skipped (with their subtrees) unless includeInactive.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then up the parent chain, whatever their active state.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    [[nodiscard]] int componentCount() const { return static_cast<int>(components_.size()); }
    [[nodiscard]] Component* GetComponentAt(int i) const { return components_[static_cast<std::size_t>(i)].get(); }

private:
    friend class Scene;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DontDestroyOnLoad(GameObject*);

    explicit GameObject(std::string objectName);
    static std::unique_ptr<GameObject> Make(std::string objectName);

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
    }
    // Recomputes activeInHierarchy down the subtree and tells components that flipped.
    void RefreshActive();
    // The list holding this object: its parent's children or the scene's roots.
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    std::unique_ptr<GameObject> Detach();
    // OnDisable and OnDestroy for this subtree, children after their parent.
    void NotifyDestroy();
    void RemoveComponent(Component* component);

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool dontDestroyOnLoad_ = false;
    GameObject* parent_ = nullptr;
    RectTransform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Deletes the object (with its subtree) or the component at the end of the frame. Null is
// ignored; destroying an object's RectTransform is refused with a log line.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Keeps the object's root when the scene is unloaded (Scene::UnloadScene).
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
