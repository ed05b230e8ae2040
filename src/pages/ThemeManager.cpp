/*
 * Slides the theme popup in from below and out again, and keeps a working copy of the applied
 * theme for it. Show clones that theme before the page moves in, and a THEME_REFRESH event then
 * brings up the desk preview. Going back closes an active preview first and reaches the page
 * itself only when there is none. The thumbnail atlases are held from enable to disable.
 */
#include "pages/ThemeManager.h"

#include <utility>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Toggle.h"
#include "engine/io/Sprites.h"
#include "engine/time/TweenShortcuts.h"
#include "pages/DeskPreview.h"

ThemeManager::ThemeManager() { widget = PopupWidget::Theme; }

void ThemeManager::Awake() {
    UBus::Get().Listen(*this, [this](const UBusEvent& evt) { HandleEvent(evt); });
}

void ThemeManager::OnEnable() { SetAtlasesRequired(true); }

void ThemeManager::OnDisable() { SetAtlasesRequired(false); }

void ThemeManager::SetAtlasesRequired(bool required) {
    // Keeps the requests paired: a repeated call with the same value ends here, so each atlas is
    // required once and released once.
    if (required == atlasesRequired_) return;
    atlasesRequired_ = required;
    for (const std::string& atlas : ThumbnailAtlases)
        required ? engine::Sprites::Get().Require(atlas) : engine::Sprites::Get().Release(atlas);
}

void ThemeManager::Show(bool, std::function<void()> onComplete) {
    PlaySound("popup");
    gameObject()->SetActive(true);
    if (deskPreview) deskPreview->Hide();
    DataManager& data = DataManager::Instance();
    data.PreTheme = data.Theme->Clone();
    killTweens();
    if (!PopupBorder) {
        if (onComplete) onComplete();
        return;
    }
    PopupBorder->SetAnchoredPosition({0, HiddenY});
    auto slide = engine::DOAnchorPos(PopupBorder, {0, 0}, SlideTime)->SetOwner(this);
    if (onComplete) slide->OnComplete(std::move(onComplete));
}

bool ThemeManager::OnBack() {
    if (deskPreview && deskPreview->gameObject()->activeSelf()) {
        deskPreview->OnClick("close");
        return true;
    }
    return PopUpPage::OnBack();
}

void ThemeManager::Hide(bool animation) {
    PlaySound("popup");
    killTweens();
    if (!animation || !PopupBorder) {
        gameObject()->SetActive(false);
        return;
    }
    // The slide outlasts this call, so its callback holds a handle and does nothing if the page is
    // gone by then.
    engine::Handle<engine::GameObject> page(gameObject());
    engine::DOAnchorPos(PopupBorder, {0, HiddenY}, SlideTime)->SetOwner(this)->OnComplete([page] {
        if (engine::GameObject* live = page.Get()) live->SetActive(false);
    });
}

void ThemeManager::HandleEvent(const UBusEvent& evt) {
    if (evt.type == UBusEventType::THEME_REFRESH && deskPreview) deskPreview->Show();
}

void ThemeManager::OnToggleClick(engine::Toggle* toggle) {
    if (toggle && toggle->isOn()) PlaySound("mouse_click");
}
