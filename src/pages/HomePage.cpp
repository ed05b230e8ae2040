/*
 * Shows the stage from the player's record each time the page is enabled, and turns button names
 * into bus events for other code to act on.
 */
#include "pages/HomePage.h"

#include <utility>

#include "data/DataManager.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/time/TweenShortcuts.h"
#include "platform/UBus.h"

namespace {
constexpr float FadeInTime = 0.12f;
}

void HomePage::OnEnable() {
    if (level) level->text = std::to_string(DataManager::Instance().GamePersister->Stage);
}

// The home page comes up under other pages and at start-up, so it only fades its frame in.
void HomePage::Show(bool animation, std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    if (engine::Image* backdrop = Backdrop()) SetAlpha(backdrop, 0);
    // Ends tweens still running on the frame, so none can write over the scale set to 1 below.
    if (PopupBorder) engine::KillAll(PopupBorder);
    if (auto* group = BorderGroup()) {
        group->alpha = 0;
        engine::DOFade(group, 1, FadeInTime)->SetOwner(this);
    }
    if (PopupBorder) PopupBorder->SetLocalScale({1, 1, 1});
    // Runs at once, while the fade has only begun, so a caller must not take it for the end of the
    // fade.
    if (onComplete) onComplete();
}

void HomePage::Hide(bool animation) { gameObject()->SetActive(false); }

void HomePage::OnClick(const std::string& evt) {
    if (evt == "Theme") {
        UBus::Post(UBusEventType::SHOW_THEME);
    } else if (evt == "Setting") {
        UBus::Post(UBusEventType::SHOW_SETTING);
    } else if (evt == "Stats") {
        UBus::Post(UBusEventType::SHOW_STATS);
    } else if (evt == "Play") {
        // Posted before the page closes; the other buttons leave the page open.
        UBus::Post(UBusEventType::NEW_GAME);
        OnCloseClick();
    }
}
