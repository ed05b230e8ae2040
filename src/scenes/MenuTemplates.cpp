/*
 * Builds the top banner, the menu bar and two popups in code, and connects them to the board and
 * the popup manager. BuildMenu is the step that joins them: it makes the banner and the bar, fills
 * in their pointers, registers the popups' builder functions and gives the board hooks that open
 * them. The popups' trees are made when those builders run, not in BuildMenu. Clicks and hooks go
 * through handles, so they do nothing once their target is gone. Object names matter here, since
 * clicks, clip curves and lookups go by them.
 */
#include "scenes/MenuTemplates.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "board/CardBoard.h"
#include "data/DataManager.h"
#include "engine/core/Button.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/time/Animator.h"
#include "flow/PopUpPage.h"
#include "pages/MagicWandNotice.h"
#include "pages/MainMenuDeck.h"
#include "pages/TopBanner.h"
#include "pages/WinPage.h"
#include "platform/AnimatorCallback.h"
#include "platform/SafeArea.h"
#include "scenes/PopupTemplates.h"
#include "scenes/TableLayout.h"

using engine::GameObject;
using engine::Vec2;
using PopupTemplates::AddButton;
using PopupTemplates::AddImage;
using PopupTemplates::AddText;

namespace MenuTemplates {
namespace {

constexpr engine::Color White{1, 1, 1, 1};
constexpr engine::Color DarkText{0.25f, 0.2f, 0.15f, 1};
// Narrower than ButtonPitch, so neighbours 180 apart keep a gap of 10.
constexpr Vec2 MenuButtonSize{170, 170};
constexpr Vec2 MenuIconSize{96, 96};
constexpr Vec2 BadgeSize{60, 60};

// One cell of the bar. The name serves both as the object's name and as the text the deck's
// OnClick receives, so changing it changes what the click asks for; the label is only shown.
struct MenuButton {
    const char* name;
    const char* icon;
    const char* label;
};

// Left to right along the bar; the three props last, in PropItems order.
constexpr std::array<MenuButton, 6> MenuButtons = {{{"Play", "icon_play", "Play"},
                                                    {"Theme", "icon_theme", "Theme"},
                                                    {"Setting", "icon_setting", "Setting"},
                                                    {"MagicWand", "icon_magic_wand", "Wand"},
                                                    {"Hint", "icon_hint", "Hint"},
                                                    {"Undo", "icon_undo", "Undo"}}};

std::string CommonUI(const std::string& sprite) { return "CommonUI/" + sprite; }

// A red badge with its count label.
GameObject* AddBadge(GameObject* parent, Vec2 size, Vec2 position) {
    GameObject* badge = AddImage(parent, "Amount", CommonUI("badge_red"), size, position)->gameObject();
    // The figure scales with the badge: 36 on the bar's 60-unit badge, 54 on the offer's 90-unit
    // one.
    AddText(badge, "Text", "0", size.y * 0.6f, size)->color = White;
    return badge;
}

// Makes the part that all six cells share and returns its object, so that BuildMainMenuDeck can
// add either a plain icon or a prop item to it.
GameObject* BarButton(GameObject* bar, MainMenuDeck* deck, const MenuButton& entry, float x) {
    // Above the bar's middle: the bar reaches 40 units below the screen's edge.
    engine::Button* button = AddButton(bar, entry.name, "", "", MenuButtonSize, {x, 28});
    // The button's own picture, kept clear: the icon and label are children, the whole cell takes the touch.
    engine::Graphic* touch = button->targetGraphic;
    touch->color = engine::Color::Clear();
    touch->raycastTarget = true;
    AddText(button->gameObject(), "Label", entry.label, 30, {170, 40}, {0, -56})->color = White;
    engine::Handle<MainMenuDeck> handle(deck);
    button->onClick.AddListener([handle, name = std::string(entry.name)] {
        if (MainMenuDeck* live = handle.Get()) live->OnClick(name);
    });
    return button->gameObject();
}

// Builds both pictures of a prop at the same place and size, one for each state. For "icon_hint"
// they are CommonUI/icon_hint and CommonUI/icon_hint_disable, so a new prop needs a sprite with
// that ending too.
PropItem* AddPropItem(GameObject* object, const MenuButton& entry, PropType type) {
    auto* item = object->AddComponent<PropItem>();
    item->type = type;
    item->EnableIcon = AddImage(object, "Enable", CommonUI(entry.icon), MenuIconSize, {0, 18})->gameObject();
    item->DisableIcon =
        AddImage(object, "Disable", CommonUI(std::string(entry.icon) + "_disable"), MenuIconSize, {0, 18})
            ->gameObject();
    item->PropAmount = AddBadge(object, BadgeSize, {52, 62});
    // The item starts enabled; its icons must say so before anything switches it.
    item->SetEnable(true);
    return item;
}

// Pins the object to the parent's horizontal centre at one height, where 1 is the top edge and 0
// the bottom. The pivot is left as it is, so a caller that wants to measure from its own edge sets
// it separately, as BuildTopBanner does.
void AnchorTo(GameObject* object, float anchorY, Vec2 size, Vec2 position) {
    engine::RectTransform* rect = object->transform();
    rect->SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

// Both callers add this before the other children, which keeps it first among its siblings. The
// picture takes no touches itself.
void StretchedImage(GameObject* parent, const std::string& sprite) {
    GameObject* background = parent->AddChild("Background");
    background->transform()->StretchToParent();
    auto* image = background->AddComponent<engine::Image>();
    image->sprite = CommonUI(sprite);
    image->raycastTarget = false;
}

// Returns the text and not the field that holds it; BuildTopBanner climbs back to the field
// through the text's parent. The icon covers -132 to -68 and the text -60 to 140, so both fit in
// the field's width of 300 with 8 between them.
engine::Text* BannerField(GameObject* banner, const char* name, const char* icon, float x) {
    GameObject* field = banner->AddChild(name);
    field->transform()->SetSizeDelta({300, TableLayout::TopBannerHeight});
    field->transform()->SetAnchoredPosition({x, 0});
    AddImage(field, "Icon", CommonUI(icon), {64, 64}, {-100, 0});
    engine::Text* text = AddText(field, "Text", "", 48, {200, 80}, {40, 0});
    text->color = White;
    text->bold = true;
    return text;
}

// Fills PropIcons in the order wand, hint, undo, the same as the last three entries of
// MenuButtons. The icons hang under one holder, which is returned so that the count badge can be
// placed on it.
GameObject* NoticeIcons(GameObject* panel, MagicWandNotice* notice) {
    GameObject* icons = panel->AddChild("Icons");
    icons->transform()->SetAnchoredPosition({0, 170});
    // The icons are white, drawn for the dark menu bar; the offer's panel is light.
    for (const char* icon : {"icon_magic_wand", "icon_hint", "icon_undo"}) {
        engine::Image* picture = AddImage(icons, icon, CommonUI(icon), {220, 220});
        picture->color = DarkText;
        notice->PropIcons.push_back(picture->gameObject());
    }
    return icons;
}

// The holder and its first button are both called TryNow, so a search by name depends on which
// object it starts from. Both buttons take the default position and so share one place, and a
// click on either runs the same Try.
void NoticeButtons(GameObject* panel, MagicWandNotice* notice) {
    notice->TryNow = panel->AddChild("TryNow");
    notice->TryNow->transform()->SetAnchoredPosition({0, -290});
    engine::Handle<MagicWandNotice> handle(notice);
    const std::pair<const char*, const char*> buttons[] = {{"TryNow", "button_green"}, {"AdClaim", "button_orange"}};
    for (const auto& [name, sprite] : buttons) {
        // name is a character pointer, so the comparison goes through string_view to compare the
        // text and not the addresses.
        const char* label = std::string_view(name) == "TryNow" ? "Try Now" : "Watch Ad";
        engine::Button* button = AddButton(notice->TryNow, name, CommonUI(sprite), label, PopupTemplates::ButtonSize);
        button->onClick.AddListener([handle] {
            if (MagicWandNotice* live = handle.Get()) live->Try();
        });
    }
}

// The banner of the win page: ribbon, title and the beat line "Tips", played by its own animator.
GameObject* WinBanner(GameObject* page) {
    GameObject* banner = page->AddChild("PopupBorder");
    banner->transform()->SetSizeDelta({1000, 520});
    banner->transform()->SetAnchoredPosition({0, 120});
    banner->AddComponent<engine::CanvasGroup>();
    // WinShow's curves name Ribbon, Title and Tips, and WinPagePage looks up Tips by name as well,
    // so these children cannot be renamed on their own.
    AddImage(banner, "Ribbon", CommonUI("win_ribbon"), {1000, 300}, {0, 80});
    engine::Text* title = AddText(banner, "Title", "You Win!", 96, {900, 140}, {0, 95});
    title->color = White;
    title->bold = true;
    AddText(banner, "Tips", "", 52, {960, 100}, {0, -150})->color = White;
    auto* animator = banner->AddComponent<engine::Animator>();
    animator->AddState(WinPage::ShowState, WinShow());
    banner->AddComponent<AnimatorCallback>();
    return banner;
}

}  // namespace

// A panel over the whole parent that keeps what it holds out of a notch and the platform's insets.
GameObject* SafePanel(GameObject* parent, std::string name) {
    GameObject* panel = engine::Scene::Get().Create(std::move(name), parent);
    panel->transform()->StretchToParent();
    panel->AddComponent<SafeArea>();
    return panel;
}

TopBanner* BuildTopBanner(GameObject* parent) {
    GameObject* object = engine::Scene::Get().Create("TopBanner", SafePanel(parent, "TopBannerSafeArea"));
    // With the pivot on the top edge and the anchor at the parent's top, position {0, 0} hangs the
    // banner just below that edge.
    object->transform()->SetPivot({0.5f, 1});
    AnchorTo(object, 1, {1080, TableLayout::TopBannerHeight}, {0, 0});
    StretchedImage(object, "top_banner_bg");
    auto* banner = object->AddComponent<TopBanner>();
    banner->Step = BannerField(object, "Moves", "icon_moves", -250);
    engine::Text* clock = BannerField(object, "Timer", "icon_time", 250);
    // The time counter sits on the Timer field itself, the parent of the text, and is then told
    // which text is its display.
    banner->Counter = clock->gameObject()->parent()->AddComponent<TimeCounter>();
    banner->Counter->Counter = clock;
    // Reset stays last, after Step and the counter with its text have been filled in.
    banner->Reset();
    return banner;
}

MainMenuDeck* BuildMainMenuDeck(GameObject* parent) {
    GameObject* bar = engine::Scene::Get().Create("MainMenuDeck", SafePanel(parent, "MenuBarSafeArea"));
    // 40 units reach below the bottom edge, so the bar shows MenuBarHeight units when in view.
    AnchorTo(bar, 0, {1080, TableLayout::MenuBarHeight + 40}, {0, MainMenuDeck::HiddenY});
    StretchedImage(bar, "menu_bar_bg");
    auto* deck = bar->AddComponent<MainMenuDeck>();
    for (std::size_t i = 0; i < MenuButtons.size(); ++i) {
        // Centres the six cells on the bar: the first is at -2.5 * 180 = -450 and the last at 450.
        // With cells 170 wide the row ends at 535 on each side, just inside the bar's half width
        // of 540. A seventh cell would need a new offset and a smaller pitch.
        const float x = (static_cast<float>(i) - 2.5f) * ButtonPitch;
        GameObject* button = BarButton(bar, deck, MenuButtons[i], x);
        // The first three cells are plain buttons with one icon. The rest are props, where cell 3
        // becomes PropItems[0] and takes the PropType with value 0, so the enum's order and the
        // order of MenuButtons must agree.
        if (i < 3) {
            AddImage(button, "Icon", CommonUI(MenuButtons[i].icon), MenuIconSize, {0, 18});
        } else {
            deck->PropItems[i - 3] = AddPropItem(button, MenuButtons[i], static_cast<PropType>(i - 3));
        }
    }
    return deck;
}

// Two components share the root object: PopUpPage holds the widget id, the border and the close
// button, and MagicWandNotice holds the parts of the offer. The count badge is a child of the
// icons' holder, so it moves and hides with them.
GameObject* MagicWandNoticePage(GameObject* parent) {
    GameObject* object = PopupTemplates::AddPage(parent, "MagicWandNotice");
    auto* page = object->AddComponent<PopUpPage>();
    page->widget = PopupWidget::MagicWandNotice;
    page->PopupBorder = PopupTemplates::AddPanel(object);
    GameObject* panel = page->PopupBorder->gameObject();
    page->ClosedButton = AddButton(panel, "Close", CommonUI("button_close"), "", {100, 100}, {370, 390});
    auto* notice = object->AddComponent<MagicWandNotice>();
    GameObject* icons = NoticeIcons(panel, notice);
    notice->Amount = AddBadge(icons, {90, 90}, {95, 95});
    notice->ContentText = AddText(panel, "ContentText", "", 48, {760, 180}, {0, -50});
    notice->ContentText->color = DarkText;
    NoticeButtons(panel, notice);
    return object;
}

// The banner takes the place of the usual panel as the page's border, and no close button is set:
// the page relies on the clip's "finished" event to end.
GameObject* WinPagePage(GameObject* parent) {
    GameObject* object = PopupTemplates::AddPage(parent, "WinPage");
    GameObject* banner = WinBanner(object);
    auto* page = object->AddComponent<PopUpPage>();
    page->widget = PopupWidget::WIN_PAGE;
    page->PopupBorder = banner->transform();
    // Added once the banner is built: it hooks the banner's relay on creation.
    auto* win = object->AddComponent<WinPage>();
    win->Tips = banner->Find("Tips")->GetComponent<engine::Text>();
    return object;
}

// The clip is built on the first call and shared as const from then on, so every win banner plays
// the same one and none may alter it.
std::shared_ptr<const engine::AnimationClip> WinShow() {
    static const auto clip = [] {
        using engine::AnimatedProperty;
        using engine::AnimationCurve;
        auto show = std::make_shared<engine::AnimationClip>("WinShow", WinShowLength);
        // The ribbon grows from 0.3 past its full size to 1.1, then settles at 1 by 0.35. The fade
        // holds the texts at zero until 0.3, so they appear as the ribbon comes to rest, and ends
        // at 0.6. That leaves 1.4 of the clip's length of 2 to read them before "finished" fires.
        const AnimationCurve pop = AnimationCurve::Linear({{0, 0.3f}, {0.25f, 1.1f}, {0.35f, 1}});
        const AnimationCurve fade = AnimationCurve::Linear({{0, 0}, {0.3f, 0}, {0.6f, 1}});
        show->AddCurve("Ribbon", AnimatedProperty::ScaleX, pop)
            .AddCurve("Ribbon", AnimatedProperty::ScaleY, pop)
            .AddCurve("Title", AnimatedProperty::ColorA, fade)
            .AddCurve("Tips", AnimatedProperty::ColorA, fade)
            .AddEvent(WinShowLength, "finished");
        return show;
    }();
    return clip;
}

// Pairs each widget id with the function that builds its page. Nothing is built here; the
// functions are only handed on.
std::vector<Widget> Widgets() {
    return {{PopupWidget::WIN_PAGE, WinPagePage}, {PopupWidget::MagicWandNotice, MagicWandNoticePage}};
}

MenuObjects BuildMenu(GameObject* parent, GameObject* bannerParent, CardBoard& board, PopupManager& popups,
                      MagicWandView* wand) {
    // Braced initialisers run from left to right, so the banner is built before the bar.
    MenuObjects built{BuildTopBanner(bannerParent), BuildMainMenuDeck(parent)};
    board.topBanner = built.banner;
    built.deck->popupManager = &popups;
    built.deck->CardBoard = &board;
    // CardRoot is read once, here, so the board must already have it when BuildMenu is called.
    built.deck->CardDeck = board.CardRoot;
    built.deck->MagicWand = wand;
    // The templates are appended to whatever the manager holds, so a second call for the same
    // manager would list them twice.
    for (Widget& widget : Widgets()) popups.templates.push_back(std::move(widget));
    engine::Handle<PopupManager> manager(&popups);
    // Makes a hook that remembers its widget and animation flag and looks the manager up when it
    // is called. The handle is copied into each hook, so the hooks can outlive this function.
    auto popUp = [manager](PopupWidget widget, bool animation) {
        return [manager, widget, animation] {
            if (PopupManager* live = manager.Get()) live->PopUp(widget, animation);
        };
    };
    // The win page opens without the popup animation, as its banner plays WinShow; the prop offer
    // has no clip of its own here and opens with it.
    board.hooks.PopUpWinPage = popUp(PopupWidget::WIN_PAGE, false);
    board.hooks.PopUpMagicWandNotice = popUp(PopupWidget::MagicWandNotice, true);
    return built;
}

nlohmann::json ClockSection() {
    // Only the banner is checked for null: the counter and its text are taken to be set, as
    // BuildTopBanner leaves them.
    const TopBanner* banner = engine::Scene::Get().FindObjectOfType<TopBanner>(true);
    if (!banner) return {};
    return {{"text", banner->Counter->Counter->text}, {"recorded", banner->Time()}};
}

nlohmann::json PropsSection() {
    const GamePersister& game = *DataManager::Instance().GamePersister;
    nlohmann::json props = {{"wands", game.MagicCount}, {"hints", game.HintCount}, {"undos", game.UndoCount}};
    // Without a bar the two switches are left out, not set to false, so a reader can tell a
    // missing bar from switches that are off.
    if (const MainMenuDeck* deck = engine::Scene::Get().FindObjectOfType<MainMenuDeck>(true)) {
        props["propEnable"] = deck->propEnable;
        props["undoEnable"] = deck->UndoEnable();
    }
    return props;
}

}  // namespace MenuTemplates
