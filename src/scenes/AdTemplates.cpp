/*
 * Builds the objects that stand in for ads: one sorted canvas holding a banner strip and two
 * full-screen overlays, all three inactive at first. The overlays come from one helper, and their
 * close buttons and the countdown label are handed to the DesktopAdManager on the same root.
 * Installing the manager is the last step, after its fields are filled.
 */
#include "scenes/AdTemplates.h"

#include "engine/core/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "scenes/PopupTemplates.h"
#include "services/DesktopAdManager.h"

namespace AdTemplates {
namespace {

constexpr engine::Color BannerColor{0.12f, 0.12f, 0.16f, 1};
constexpr engine::Color OverlayColor{0.05f, 0.05f, 0.08f, 0.95f};
constexpr engine::Color AdText{1, 1, 1, 1};
constexpr engine::Vec2 ClosePosition{440, 860};
constexpr engine::Vec2 CloseSize{110, 110};

// A full-screen overlay that takes every tap, inactive until an ad shows.
engine::GameObject* Overlay(engine::GameObject* parent, const char* name, const char* message) {
    engine::GameObject* overlay = parent->AddChild(name);
    overlay->transform()->StretchToParent();
    overlay->AddComponent<engine::Image>()->color = OverlayColor;
    PopupTemplates::AddImage(overlay, "Icon", "CommonUI/icon_ad", {200, 200}, {0, 200});
    PopupTemplates::AddText(overlay, "Message", message, 56, {900, 120}, {0, 0})->color = AdText;
    // The close button and countdown are added after this, so they stay hidden with the overlay
    // until it is activated.
    overlay->SetActive(false);
    return overlay;
}

engine::GameObject* Banner(engine::GameObject* parent) {
    engine::GameObject* banner = parent->AddChild("AdBanner");
    engine::RectTransform* rect = banner->transform();
    // The anchors span the parent's bottom edge, so a width delta of 0 means full width; the pivot
    // at the foot makes the height grow upwards.
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({0, BannerHeight});
    // On the safe bottom, like the menu bar above it.
    rect->SetAnchoredPosition({0, engine::Screen::safeArea().bottom});
    banner->AddComponent<engine::Image>()->color = BannerColor;
    PopupTemplates::AddText(banner, "Message", "Ad banner", 36, {800, BannerHeight})->color = AdText;
    banner->SetActive(false);
    return banner;
}

}  // namespace

DesktopAdManager* BuildAdStandIn(engine::GameObject* parent) {
    engine::GameObject* root = parent->AddChild("AdStandIn");
    root->transform()->StretchToParent();
    auto* canvas = root->AddComponent<engine::Canvas>();
    // The canvas must override sorting for its 2000 to count; the card-effect preview, for
    // example, draws at 1100.
    canvas->overrideSorting = true;
    canvas->sortingOrder = AdSortingOrder;

    auto* ads = root->AddComponent<DesktopAdManager>();
    ads->banner = Banner(root);
    ads->interOverlay = Overlay(root, "AdInterstitial", "Interstitial ad");
    ads->interClose = PopupTemplates::AddButton(ads->interOverlay, "AdClose", "CommonUI/button_close", "", CloseSize,
                                                ClosePosition);
    ads->rewardOverlay = Overlay(root, "AdRewarded", "Rewarded ad");
    ads->rewardClose = PopupTemplates::AddButton(ads->rewardOverlay, "AdClose", "CommonUI/button_close", "",
                                                 CloseSize, ClosePosition);
    ads->rewardLabel = PopupTemplates::AddText(ads->rewardOverlay, "Countdown", "", 48, {900, 100}, {0, -150});
    ads->rewardLabel->color = AdText;
    // Kept last: once installed, the manager can be called by the game and needs its overlays in
    // place.
    ads->Install();
    return ads;
}

}  // namespace AdTemplates
