/*
 * Runs a popup's life: its buttons are wired once, it is shown or hidden with or without
 * animation, and clicks are passed on as events carrying the page's widget. Backdrop, panel and
 * panel opacity are tweened separately, so each animated change first stops the tweens still
 * running from the previous one. An animated hide deactivates the page object only when the
 * panel's scale tween completes.
 */
#include "flow/PopUpPage.h"

#include <utility>

#include "engine/core/Button.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/time/Sequence.h"
#include "engine/time/TweenShortcuts.h"
#include "table/AudioManager.h"

namespace {

constexpr float ShowTime = 0.12f;
constexpr float ShowStartScale = 0.4f;
constexpr float ShowBackdropAlpha = 0.8f;
constexpr float HideTime = 0.2f;
constexpr float HideGroupTime = 0.18f;
constexpr float HideEndScale = 0.3f;

// The listener holds a handle, not the raw page, so a click after the page is destroyed does
// nothing. A page may leave any of its buttons unset.
void Wire(engine::Button* button, void (PopUpPage::*action)(), PopUpPage* page) {
    if (!button) return;
    engine::Handle<PopUpPage> handle(page);
    button->onClick.AddListener([handle, action] {
        if (PopUpPage* live = handle.Get()) (live->*action)();
    });
}

}  // namespace

void PopUpPage::Setup() {
    if (setUp_) return;
    setUp_ = true;
    Wire(CheckedButton, &PopUpPage::OnCheckedClick, this);
    Wire(CanledButton, &PopUpPage::OnCanledClick, this);
    Wire(ClosedButton, &PopUpPage::OnCloseClick, this);
    if (ScaleAdaptor) AdaptScale();
}

void PopUpPage::AdaptScale() {
    const engine::Vec2 screen = engine::Scene::Get().canvasSize();
    // Compares the canvas's height-to-width ratio with the reference one. If the reference were
    // twice as high as wide, a canvas of 1000 by 1500 would give 1500 / 2000 = 0.75. Taller
    // canvases give 1 or more and leave targetScale alone, so panels are only ever shrunk.
    const float s = screen.y / ((ReferenceHeight / ReferenceWidth) * screen.x);
    if (s < 1) targetScale = s;
}

// The closing flag is set and the hide begun before listeners run, so they already find the page
// on its way out.
void PopUpPage::OnCheckedClick() {
    closing_ = true;
    Hide(true);
    OnChecked.Invoke(widget);
}

// Does not hide the page; that is left to whoever listens.
void PopUpPage::OnCanledClick() { OnCanled.Invoke(widget); }

void PopUpPage::OnCloseClick() {
    closing_ = true;
    Hide(true);
    OnClosed.Invoke(widget);
}

bool PopUpPage::OnBack() {
    const auto pressable = [](const engine::Button* button) {
        return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
    };
    // Close is preferred over cancel, and a hidden or disabled button counts as absent. False
    // means that neither could be pressed.
    if (pressable(ClosedButton))
        OnCloseClick();
    else if (pressable(CanledButton))
        OnCanledClick();
    else
        return false;
    return true;
}

void PopUpPage::Show(bool animation, std::function<void()> onComplete) {
    PlaySound("popup");
    gameObject()->SetActive(true);
    if (animation)
        ShowAnimated(std::move(onComplete));
    else
        ShowAtOnce();
}

void PopUpPage::ShowAnimated(std::function<void()> onComplete) {
    // Old tweens are stopped before the start values are set, or a hide still running would go on
    // changing them and deactivate the page at its end.
    killTweens();
    engine::Image* backdrop = Backdrop();
    if (backdrop) SetAlpha(backdrop, 0);
    if (PopupBorder) PopupBorder->SetLocalScale({ShowStartScale, ShowStartScale, ShowStartScale});
    if (auto* group = BorderGroup()) {
        group->alpha = 0;
        engine::DOFade(group, 1, ShowTime)->SetOwner(this);
    }
    auto sequence = engine::Sequence::Create();
    if (backdrop) sequence->Append(engine::DOFade(backdrop, ShowBackdropAlpha, ShowTime));
    // Joined to the backdrop fade, so both run together and the completion comes after 0.12
    // seconds rather than 0.24.
    if (PopupBorder) sequence->Join(engine::DOScale(PopupBorder, targetScale, ShowTime)->SetEase(engine::Ease::Linear));
    sequence->SetOwner(this);
    if (onComplete) sequence->OnComplete(std::move(onComplete));
}

void PopUpPage::ShowAtOnce() {
    // Stops the panel's tweens first, so none of them can overwrite the final opacity and scale
    // set below.
    if (PopupBorder) engine::KillAll(PopupBorder);
    if (auto* group = BorderGroup()) group->alpha = 1;
    if (PopupBorder) PopupBorder->SetLocalScale({targetScale, targetScale, targetScale});
}

void PopUpPage::Hide(bool animation) {
    killTweens();
    if (animation)
        HideAnimated();
    else
        gameObject()->SetActive(false);
}

void PopUpPage::HideAnimated() {
    if (engine::Image* backdrop = Backdrop()) engine::DOFade(backdrop, 0, HideTime)->SetOwner(this);
    if (auto* group = BorderGroup()) engine::DOFade(group, 0, HideGroupTime)->SetOwner(this);
    engine::Handle<engine::GameObject> page(gameObject());
    auto deactivate = [page] {
        if (engine::GameObject* live = page.Get()) live->SetActive(false);
    };
    // With no panel there is no scale tween to wait for, so the page is deactivated at once.
    if (!PopupBorder) {
        deactivate();
        return;
    }
    // At 0.2 seconds this outlasts the panel's 0.18 second fade, so the panel is fully transparent
    // before the page goes.
    engine::DOScale(PopupBorder, HideEndScale, HideTime)
        ->SetEase(engine::Ease::InOutBack)
        ->SetOwner(this)
        ->OnComplete(deactivate);
}

// The panel and its group opacity share one object, so one kill stops both.
void PopUpPage::killTweens() {
    // Covers the backdrop as well, since that image sits on the page's own object; the panel is a
    // separate target.
    engine::KillAll(this);
    if (PopupBorder) engine::KillAll(PopupBorder);
}

engine::Image* PopUpPage::Backdrop() const { return gameObject()->GetComponent<engine::Image>(); }

engine::CanvasGroup* PopUpPage::BorderGroup() const {
    return PopupBorder ? PopupBorder->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
}

void PopUpPage::PlaySound(std::string_view name) { AudioManager::Instance()->PlayNewSound(name); }

void PopUpPage::SetAlpha(engine::Image* image, float alpha) { image->color.a = alpha; }
