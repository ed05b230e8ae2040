#pragma once
// Base of every page that opens over the table: wires its optional confirm, cancel and close
// buttons, plays the standard open and close animations, and shrinks its panel on screens shorter
// than the layout's reference shape. The page object carries the image that dims the table.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "flow/PopupWidget.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

class PopUpPage : public engine::Component {
public:
    // The shape the pages are laid out for; the screen's shape is the canvas's.
    static constexpr float ReferenceWidth = 1080;
    static constexpr float ReferenceHeight = 1920;

    PopupWidget widget = PopupWidget::Theme;
    engine::RectTransform* PopupBorder = nullptr;
    engine::Button* CheckedButton = nullptr;
    engine::Button* CanledButton = nullptr;
    engine::Button* ClosedButton = nullptr;
    bool ScaleAdaptor = true;
    float targetScale = 1;
    engine::Listeners<PopupWidget> OnChecked;
    engine::Listeners<PopupWidget> OnCanled;
    engine::Listeners<PopupWidget> OnClosed;

    // Hides the page (animated), then reports confirm.
    void OnCheckedClick();
    // Reports cancel only: the listener or the page decides whether it closes.
    void OnCanledClick();
    // Hides the page (animated), then reports close.
    void OnCloseClick();

    // onComplete runs when the animated opening ends; never without animation.
    virtual void Show(bool animation, std::function<void()> onComplete = {});
    virtual void Hide(bool animation);
    // Stops the tweens of the dimming image and of the panel where they are.
    void killTweens();

    // The back control: acts as the page's close control, or else as its cancel control, when
    // that control can be pressed now. True when it did. A page with a panel of its own over it
    // closes that panel first.
    virtual bool OnBack();
    // Confirmed, closed or hidden by the manager, and not shown again since: on its way out.
    [[nodiscard]] bool IsClosing() const { return closing_; }

    // The creation steps (button wiring, scale adaptation). Templates set the fields after the
    // component is added, so this runs once they are set: from the popup manager right after it
    // builds the page, or at Start for a page built some other way. Later calls do nothing.
    void Setup();
    void Start() override { Setup(); }

protected:
    [[nodiscard]] engine::Image* Backdrop() const;
    // The panel's group opacity, if it has one.
    [[nodiscard]] engine::CanvasGroup* BorderGroup() const;
    static void PlaySound(std::string_view name);
    // Opacity set at once, for the dimming image.
    static void SetAlpha(engine::Image* image, float alpha);

private:
    void ShowAnimated(std::function<void()> onComplete);
    void ShowAtOnce();
    void HideAnimated();
    void AdaptScale();

    bool setUp_ = false;
    bool closing_ = false;

    // Shows and hides pages, so it knows when one opens or starts to close.
    friend class PopupManager;
};
