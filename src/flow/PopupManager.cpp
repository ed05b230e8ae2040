/*
 * Opens, hides and looks up the popup pages through one map from widget to page handle. PopUp
 * builds a page that is missing, sets it up, subscribes to its events and shows it; later calls
 * reuse the same object. A confirm, cancel or close travels from the page's listeners through the
 * Handle methods, which add the page object and pass the report on.
 */
#include "flow/PopupManager.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "flow/PopUpPage.h"

engine::GameObject* PopupManager::PopUp(PopupWidget widget, bool animation, std::function<void()> onComplete) {
    engine::GameObject* page = Find(widget);
    if (!page) {
        page = CreateWidget(widget);
        if (!page) return nullptr;
        // Find also returns null for a page that was destroyed, so this replaces a stale handle
        // with the rebuilt page's.
        widgets[widget] = page;
        if (auto* base = page->GetComponent<PopUpPage>()) {
            base->Setup();
            Listen(base);
        }
    }
    page->SetAsLastSibling();
    if (auto* base = page->GetComponent<PopUpPage>()) {
        // Cleared before Show, so a page reopened while it is still fading out counts as open
        // again for TopPage.
        base->closing_ = false;
        base->Show(animation, std::move(onComplete));
    }
    return page;
}

engine::GameObject* PopupManager::CreateWidget(PopupWidget widget) {
    for (const Widget& entry : templates) {
        if (entry.name != widget) continue;
        engine::GameObject* page = engine::Instantiate(entry.template_, root);
        if (!page) engine::Log::Error("can not build widget:" + std::string(PopupWidgetName(widget)));
        return page;
    }
    engine::Log::Error("can not find widget:" + std::string(PopupWidgetName(widget)));
    return nullptr;
}

void PopupManager::Listen(PopUpPage* page) {
    // A handle instead of a bare pointer: a page's event that arrives after the manager is gone
    // does nothing.
    engine::Handle<PopupManager> self(this);
    auto forward = [self](void (PopupManager::*handler)(PopupWidget)) {
        return [self, handler](PopupWidget widget) {
            if (PopupManager* live = self.Get()) (live->*handler)(widget);
        };
    };
    page->OnChecked.AddListener(forward(&PopupManager::HandleChecked));
    page->OnCanled.AddListener(forward(&PopupManager::HandleCancel));
    page->OnClosed.AddListener(forward(&PopupManager::HandleClose));
}

void PopupManager::PopHide(PopupWidget widget, bool animation) {
    if (engine::GameObject* page = Find(widget))
        if (auto* base = page->GetComponent<PopUpPage>()) {
            // Set before Hide, because the object can stay active during its closing animation.
            base->closing_ = true;
            base->Hide(animation);
        }
}

PopUpPage* PopupManager::TopPage() const {
    if (!root) return nullptr;
    // PopUp moves the opened page to the last place, so the search runs from the end: with A, B
    // and C open and C closing, it returns B.
    for (int i = root->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = root->GetChild(i);
        auto* page = child->activeSelf() ? child->GetComponent<PopUpPage>() : nullptr;
        if (page && !page->IsClosing()) return page;
    }
    return nullptr;
}

engine::GameObject* PopupManager::Find(PopupWidget widget) const {
    const auto found = widgets.find(widget);
    return found == widgets.end() ? nullptr : found->second.Get();
}

bool PopupManager::WidgetPopUp(PopupWidget widget) const {
    const engine::GameObject* page = Find(widget);
    return page && page->activeSelf();
}

bool PopupManager::IsPopup() const {
    for (const auto& [widget, page] : widgets)
        if (const engine::GameObject* live = page.Get(); live && live->activeSelf()) return true;
    return false;
}

void PopupManager::HandleChecked(PopupWidget widget) { OnChecked.Invoke(widget, Find(widget)); }
void PopupManager::HandleCancel(PopupWidget widget) { OnCanle.Invoke(widget, Find(widget)); }
void PopupManager::HandleClose(PopupWidget widget) { OnClose.Invoke(widget, Find(widget)); }
