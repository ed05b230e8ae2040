/*
 * Keeps the object tree consistent: each object is owned by one list, its parent's children or the
 * scene's roots, and parent_ is the plain pointer back up. Moving an object therefore means taking
 * it out of one list, changing parent_ and adding it to the other. Changes of activity or parent
 * end in RefreshActive, which carries the combined active state down the subtree. Component hooks
 * run in the middle of these walks and may change the lists, so the loops go by index.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    auto rect = std::make_unique<RectTransform>();
    transform_ = rect.get();
    // Set by hand because the transform does not pass through Attach; it takes slot 0 and gets no
    // Awake here.
    transform_->gameObject_ = this;
    components_.push_back(std::move(rect));
}

GameObject::~GameObject() {
    // Children first, so that nothing below outlives the object it hangs from.
    children_.clear();
    components_.clear();
}

std::unique_ptr<GameObject> GameObject::Make(std::string objectName) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(objectName)));
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent only this flag changes; RefreshActive then finds the combined state
    // unchanged and stops.
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Descendants derive their state from this one, so an unchanged value ends the walk here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Handle<GameObject> alive(this);
    // Components added by a hook lie beyond count; Attach has already synced them.
    const auto count = components_.size();
    for (std::size_t i = 0; i < count && alive && i < components_.size(); ++i) components_[i]->SyncEnabledState();
    for (std::size_t i = 0; alive && i < children_.size(); ++i) children_[i]->RefreshActive();
}

GameObject* GameObject::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(i)].get();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent_ ? parent_->children_ : Scene::Get().roots_;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = Siblings();
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& o) { return o.get() == this; });
    // Yields the list's size if the object is not in it, so Detach relies on it being listed.
    return static_cast<int>(it - list.begin());
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

void GameObject::SetSiblingIndex(int index) {
    auto& list = Siblings();
    const int from = GetSiblingIndex();
    // The list holds at least this object, so the upper bound is never below 0.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto first = list.begin();
    // Shifts the objects in between by one and keeps their order: in A B C D, moving 0 to 2 gives
    // B C A D, and moving 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    // Starts at the parent, so an object is not its own child; SetParent tests that case
    // separately.
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

bool GameObject::IsDestroying() const {
    // Walking up lets one flag on the destroyed object cover its whole subtree.
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->destroyRequested_) return true;
    return false;
}

// Hands over the only owner without running any hook; dropping the result deletes the subtree.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = Siblings();
    const auto it = list.begin() + GetSiblingIndex();
    auto owned = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    if (newParent == this || (newParent && newParent->IsChildOf(this))) {
        Log::Error("SetParent: '" + name + "' cannot be put under itself or its own child '" + newParent->name + "'");
        return;
    }
    // World values depend on the parent chain, so they are read before the object leaves it.
    const Vec3 worldPosition = transform_->position();
    const Vec3 worldEuler = transform_->eulerAngles();
    const Vec3 worldScale = transform_->lossyScale();

    auto owned = Detach();
    parent_ = newParent;
    Siblings().push_back(std::move(owned));

    if (keepWorldPosition) {
        const Vec3 parentScale = newParent ? newParent->transform_->lossyScale() : Vec3{1, 1, 1};
        // World scale 2 under a parent scale of 4 gives local 0.5; under a zero scale the world
        // value is used as it is, avoiding a division by zero.
        auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->SetLocalScale({ratio(worldScale.x, parentScale.x), ratio(worldScale.y, parentScale.y),
                                   ratio(worldScale.z, parentScale.z)});
        transform_->SetEulerAngles(worldEuler);
        transform_->SetPosition(worldPosition);
    }
    // The new chain may differ in activity from the old one, and only now is the object in place.
    RefreshActive();
}

GameObject* GameObject::AddChild(std::string childName) {
    auto child = Make(std::move(childName));
    child->parent_ = this;
    // Copied directly, since the default is true and would be wrong under an inactive parent.
    child->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(child));
    return children_.back().get();
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (current && !path.empty()) {
        const auto slash = path.find('/');
        // "Board/Card" gives "Board", then "Card". An empty path returns this object, and there is
        // no going back to a second "Board" when the first lacks "Card".
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const auto& kids = current->children_;
        const auto it = std::find_if(kids.begin(), kids.end(), [step](const auto& c) { return c->name == step; });
        current = it == kids.end() ? nullptr : it->get();
    }
    return const_cast<GameObject*>(current);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->addedInWalk_ = Scene::Get().currentWalk();
    components_.push_back(std::move(component));
    // Awake runs with the component already owned and listed, and may lead to its removal, so the
    // handle is checked before the next call.
    Handle<Component> alive(raw);
    raw->Awake();
    if (alive) raw->SyncEnabledState();
}

void GameObject::NotifyDestroy() {
    // The size is read again each round, so a component added by a hook is notified too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->enabledNotified_) {
            // Cleared before the hook, so code reached from OnDisable already sees the component
            // as disabled.
            c->enabledNotified_ = false;
            c->OnDisable();
        }
        c->OnDestroy();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyDestroy();
}

void GameObject::RemoveComponent(Component* component) {
    const auto it = std::find_if(components_.begin(), components_.end(),
                                 [component](const auto& c) { return c.get() == component; });
    // A component of another object, or null, is ignored.
    if (it == components_.end()) return;
    if (component->enabledNotified_) {
        component->enabledNotified_ = false;
        component->OnDisable();
    }
    component->OnDestroy();
    // The hooks may have added components, so look the slot up again.
    components_.erase(std::find_if(components_.begin(), components_.end(),
                                   [component](const auto& c) { return c.get() == component; }));
}

}  // namespace engine
