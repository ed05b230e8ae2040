#pragma once
// The desktop ad stand-in's overlays: the banner strip at the foot of the screen and the
// interstitial and rewarded overlays with their close controls, drawn above every page.
#include "pages/MainMenuDeck.h"

namespace engine {
class GameObject;
}
class DesktopAdManager;

namespace AdTemplates {

inline constexpr int AdSortingOrder = 2000;
// The strip's height; the menu bar stands on it while it shows.
inline constexpr float BannerHeight = MainMenuDeck::ShownY;

// "AdStandIn" filling the parent; installed as the ad manager the game calls.
DesktopAdManager* BuildAdStandIn(engine::GameObject* parent);

}  // namespace AdTemplates
