/*
 * Builds a hidden strip with one message and two buttons, and adds the component that decides when
 * it shows. The buttons hold no logic of their own: each passes the name of a menu button to the
 * menu's click handler. The watch keeps the board, the table and the strip as plain pointers, so
 * all three have to stay alive as long as it runs.
 */
#include "scenes/LostDealBanner.h"

#include <string_view>

#include "engine/core/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "pages/MainMenuDeck.h"
#include "scenes/LostDealWatch.h"
#include "scenes/PopupTemplates.h"
#include "scenes/TableLayout.h"

namespace LostDealBanner {
namespace {

constexpr engine::Vec2 Size{1000, 250};
// Clear of the menu bar's top edge, which stands MenuBarHeight above the safe area's foot.
constexpr float Gap = 24;
constexpr engine::Color Backing{0.08f, 0.1f, 0.09f, 0.9f};
constexpr float MessageSize = 44;
constexpr engine::Vec2 ButtonSize{380, 100};

// menuButton is captured as a view, so it must point at text that outlives the button; both calls
// pass literals. The menu is looked up again at each click, so a click after it is gone does
// nothing.
void AddWay(engine::GameObject* banner, MainMenuDeck& menu, const char* name, const char* sprite, const char* label,
            std::string_view menuButton, float x) {
    engine::Button* button = PopupTemplates::AddButton(banner, name, sprite, label, ButtonSize, {x, -55});
    engine::Handle<MainMenuDeck> handle(&menu);
    button->onClick.AddListener([handle, menuButton] {
        if (MainMenuDeck* live = handle.Get()) live->OnClick(menuButton);
    });
}

}  // namespace

LostDealWatch* Build(CardBoard& board, const TableObjects& table, MainMenuDeck& menu) {
    engine::GameObject* banner = menu.gameObject()->parent()->AddChild("LostDealBanner");
    engine::RectTransform* rect = banner->transform();
    // Anchor and pivot both sit at the bottom centre, so the y set below is the distance from the
    // parent's foot to the banner's foot.
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta(Size);
    rect->SetAnchoredPosition({0, TableLayout::MenuBarHeight + Gap});
    engine::Image* backing = PopupTemplates::AddPanelPicture(banner);
    backing->color = Backing;
    // Only the buttons take touches: a card under the banner can still be dragged.
    backing->raycastTarget = false;
    engine::Text* message = PopupTemplates::AddText(banner, "Message", Message, MessageSize, {940, 90}, {0, 60});
    message->color = engine::Color::White();
    // Centres at -220 and 220 with buttons 380 wide leave a gap of 60 between the two.
    AddWay(banner, menu, "LostUndo", "CommonUI/button_blue", "Undo", "Undo", -220);
    AddWay(banner, menu, "LostNewDeal", "CommonUI/button_green", "New deal", "Play", 220);
    banner->SetActive(false);

    // The watch goes on the parent, so hiding the banner leaves the watch's own object active.
    auto* watch = banner->parent()->AddComponent<LostDealWatch>();
    watch->board = &board;
    watch->table = &table;
    watch->Banner = banner;
    return watch;
}

}  // namespace LostDealBanner
