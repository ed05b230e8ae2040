/*
 * Owns the root objects and runs the frame phases over them. Destroy only marks its target and
 * queues a handle; the deletion waits for RemoveDestroyed, so update code can go on using its
 * pointers until then. Updates run over a snapshot of handles, each checked again before use
 * because earlier callbacks may have changed the scene. Drawing rebuilds the paint list from the
 * current tree before it sends anything to the renderer.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/EventSystem.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Renderer.h"
#include "engine/core/Screen.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

// Built on first use, so a hook can be registered even while other statics are still being
// initialised.
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

Scene& Scene::Get() {
    static Scene scene;
    return scene;
}

void Scene::Reset() {
    // Hooks may create objects; those go with the rest.
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->NotifyDestroy();
    // The objects are deleted here, so the queues and the update snapshot below have nothing left
    // to act on and are simply emptied.
    roots_.clear();
    pendingObjects_.clear();
    pendingComponents_.clear();
    updateBuffer_.clear();
    canvasWidth_ = DefaultCanvasWidth;
    canvasHeight_ = DefaultCanvasHeight;
    Screen::Reset();
    walking_ = false;
    Input::Get().Reset();
    EventSystem::Get().Reset();
    for (const auto& hook : ResetHooks()) hook();
}

void Scene::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

GameObject* Scene::Create(std::string name, GameObject* parent) {
    if (parent) return parent->AddChild(std::move(name));
    roots_.push_back(GameObject::Make(std::move(name)));
    return roots_.back().get();
}

GameObject* Scene::GetRoot(int i) const {
    if (i < 0 || i >= rootCount()) return nullptr;
    return roots_[static_cast<std::size_t>(i)].get();
}

// One leading '/' is ignored. "/Canvas/Board/Card" looks for a root "Canvas" and hands
// "Board/Card" to it; when that fails, the search goes on with the next root of the same name.
GameObject* Scene::Find(std::string_view path) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name != first) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::UnloadScene() {
    // Destroy leaves roots_ untouched, so calling it inside this loop does not disturb the
    // iteration.
    for (const auto& root : roots_)
        if (!root->dontDestroyOnLoad_) Destroy(root.get());
}

void Scene::SetCanvasSize(float width, float height) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(width > 0) || !(height > 0)) {
        Log::Error("SetCanvasSize: the canvas needs a positive size, got " + std::to_string(width) + " x " +
                   std::to_string(height));
        return;
    }
    canvasWidth_ = width;
    canvasHeight_ = height;
}

void Scene::SetCanvasSizeFromWindow(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        Log::Error("SetCanvasSizeFromWindow: the window needs a positive size, got " + std::to_string(pixelWidth) +
                   " x " + std::to_string(pixelHeight));
        return;
    }
    // A window of 720 x 1600 pixels gives a canvas of 1080 x 2400 units. The pixel size is kept
    // separately for Screen.
    SetCanvasSize(DefaultCanvasWidth, DefaultCanvasWidth * static_cast<float>(pixelHeight) / pixelWidth);
    Screen::SetPixelSize(pixelWidth, pixelHeight);
}

void Scene::CollectUpdatable(GameObject& object) {
    // An inactive or doomed object cuts off its whole subtree.
    if (!object.activeInHierarchy_ || object.destroyRequested_) return;
    // The object's transform is left out, so this walk neither starts nor updates it.
    for (const auto& c : object.components_)
        if (c->enabled_ && !c->destroyRequested_ && c.get() != object.transform_) updateBuffer_.emplace_back(c.get());
    for (const auto& child : object.children_) CollectUpdatable(*child);
}

void Scene::UpdateComponents(float dt) {
    // The walk works on a snapshot, so objects moved, added or activated by an Update do not
    // disturb it; components added meanwhile wait for the next frame.
    updateBuffer_.clear();
    for (const auto& root : roots_) CollectUpdatable(*root);
    ++walkSerial_;
    walking_ = true;
    for (const auto& handle : updateBuffer_) {
        Component* c = handle.Get();
        // The state is read now, not when the snapshot was taken: an earlier Update may have
        // deleted, disabled or doomed this component. One skipped before its Start gets it in a
        // later walk.
        if (!c || !c->isActiveAndEnabled() || c->IsDestroying() || c->addedInWalk_ == walkSerial_) continue;
        if (!c->started_) {
            // Set before the call, so Start is not repeated if it disables its own component.
            // Start may also delete it, hence the second look at the handle before Update.
            c->started_ = true;
            c->Start();
            if (!handle.Get() || !c->isActiveAndEnabled()) continue;
        }
        c->Update(dt);
    }
    walking_ = false;
    updateBuffer_.clear();
}

void Scene::RemoveDestroyed() {
    // OnDestroy hooks may destroy more; those go in the same pass.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // Swapping leaves the pending list empty for Destroy calls made by the hooks, which
        // therefore never grow the list being walked. The outer loop picks them up.
        removing_.swap(pendingComponents_);
        for (const auto& handle : removing_)
            if (Component* c = handle.Get()) c->gameObject_->RemoveComponent(c);
        removing_.clear();
        removingObjects_.swap(pendingObjects_);
        for (const auto& handle : removingObjects_) {
            // The handle is asked twice because a hook may delete the object. It is also null when
            // an ancestor earlier in the list took this object with it.
            if (GameObject* object = handle.Get()) object->NotifyDestroy();
            if (GameObject* object = handle.Get()) object->Detach();  // dropping the owner deletes the subtree
        }
        removingObjects_.clear();
    }
}

// The reference is to the scene's own list, which the next call or Draw rebuilds.
const PaintList& Scene::BuildPaintList() {
    paintList_.Build(*this);
    return paintList_;
}

void Scene::Draw(Renderer& renderer) {
    BuildPaintList();
    renderer.BeginFrame(canvasSize());
    paintList_.Draw(renderer);
    renderer.EndFrame();
}

void Destroy(GameObject* object) {
    if (!object || object->destroyRequested_) return;
    // The flag works at once: searches and update collection skip the object from here on, and a
    // second Destroy does not queue it again.
    object->destroyRequested_ = true;
    Scene::Get().pendingObjects_.emplace_back(object);
}

void Destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    // Checked before the mark is set, so a refused transform stays fully alive.
    if (dynamic_cast<RectTransform*>(component)) {
        Log::Error("Destroy: the RectTransform of '" + component->gameObject()->name +
                   "' goes only with its object");
        return;
    }
    component->destroyRequested_ = true;
    Scene::Get().pendingComponents_.emplace_back(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // UnloadScene looks at roots only, so the mark goes on the topmost ancestor and keeps that
    // whole tree.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    root->dontDestroyOnLoad_ = true;
}

}  // namespace engine
