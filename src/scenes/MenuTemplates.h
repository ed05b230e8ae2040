#pragma once
// The object trees of the menu bar with its six buttons, the top banner with the move counter
// and the clock, the prop offer and the win banner, laid out for the 1080-unit portrait canvas;
// the win banner's clip; and the dump sections of the clock and the props.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/AnimationClip.h"
#include "flow/PopupManager.h"

namespace engine {
class GameObject;
}
class CardBoard;
class MagicWandView;
class MainMenuDeck;
class TopBanner;

namespace MenuTemplates {

inline constexpr float ButtonPitch = 180;
inline constexpr float WinShowLength = 2.0f;

// "TopBanner" along the canvas's top edge.
TopBanner* BuildTopBanner(engine::GameObject* parent);
// "MainMenuDeck" along the bottom edge, slid away until the first deal is laid out. The set-up
// fills popupManager, CardBoard, CardDeck and MagicWand.
MainMenuDeck* BuildMainMenuDeck(engine::GameObject* parent);

engine::GameObject* MagicWandNoticePage(engine::GameObject* parent);
engine::GameObject* WinPagePage(engine::GameObject* parent);

// The ribbon pops in, the lines fade in, and "finished" closes the banner.
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> WinShow();

// WIN_PAGE and MagicWandNotice.
[[nodiscard]] std::vector<Widget> Widgets();

struct MenuObjects {
    TopBanner* banner = nullptr;
    MainMenuDeck* deck = nullptr;
};

// Builds the banner under `bannerParent` (the table's content, so the banner shows and hides with
// the table) and the bar under `parent`, and wires them into the game: the board counts
// moves and runs the clock on the banner and opens the win banner and the prop offer through
// `popups`, which learns their templates; the bar gets the popups, the board, its columns and
// the wand view.
MenuObjects BuildMenu(engine::GameObject* parent, engine::GameObject* bannerParent, CardBoard& board,
                      PopupManager& popups, MagicWandView* wand);

// Dump sections: the clock's text and recorded seconds (null without a banner); the three prop
// counts with the bar's switches (these only while there is a bar).
[[nodiscard]] nlohmann::json ClockSection();
[[nodiscard]] nlohmann::json PropsSection();

}  // namespace MenuTemplates
