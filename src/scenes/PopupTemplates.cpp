/*
 * Builds popup pages in code from a few small pieces. Place makes a sized child, the Add functions
 * put components on it, and the page functions store the resulting pointers in a PopUpPage for the
 * popup logic to use. Widgets hands those page functions over under their identifiers, while
 * BuildPopupRoot and BuildToast make two separate layers with their own sorting orders. The two
 * Section functions read the live scene back as JSON and change nothing.
 */
#include "scenes/PopupTemplates.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "flow/PopUpPage.h"
#include "pages/Toast.h"

namespace PopupTemplates {
namespace {

constexpr engine::Color LabelColor{1, 1, 1, 1};
constexpr engine::Color DarkText{0.25f, 0.2f, 0.15f, 1};
// The baked panel is 240 pixels square with corners rounded over its outer quarter.
constexpr float PanelCorner = 60;
// A fraction of the picture, where PanelCorner is a length on the canvas: 60 of 240 pixels is
// 0.25. A picture with other corners needs a new value here.
constexpr float PanelSpriteCorner = 0.25f;
// A picture this many times as wide as high is a pill button's.
constexpr float PillAspect = 1.5f;
constexpr float TitleSize = 64;
constexpr float BodySize = 44;
constexpr float LabelSize = 52;

// Anchors and pivot are left as a new child has them, so positions are offsets from the parent's
// centre.
engine::GameObject* Place(engine::GameObject* parent, std::string name, engine::Vec2 size, engine::Vec2 position) {
    engine::GameObject* child = parent->AddChild(std::move(name));
    child->transform()->SetSizeDelta(size);
    child->transform()->SetAnchoredPosition(position);
    return child;
}

// The page has no button and leaves ClosedButton unset, so nothing on it can be pressed to dismiss
// it.
engine::GameObject* AdBreak(engine::GameObject* parent) {
    engine::GameObject* object = AddPage(parent, "AdBreak");
    auto* page = object->AddComponent<PopUpPage>();
    page->widget = PopupWidget::AD_BREAK;
    page->PopupBorder = AddPanel(object, {700, 300});
    AddText(page->PopupBorder->gameObject(), "Message", "Ad break", BodySize, {600, 120})->color = DarkText;
    return object;
}

engine::GameObject* MagicWandGuide(engine::GameObject* parent) {
    engine::GameObject* object = AddPage(parent, "MagicWandGuide");
    auto* page = object->AddComponent<PopUpPage>();
    page->widget = PopupWidget::MagicWandGuide;
    page->PopupBorder = AddPanel(object);
    engine::GameObject* panel = page->PopupBorder->gameObject();
    AddText(panel, "Title", "Magic Wand", TitleSize, {760, 100}, {0, 340})->color = DarkText;
    AddImage(panel, "Icon", "CommonUI/magic_wand", {220, 220}, {0, 150});
    AddText(panel, "Message", "Tap the wand, then pick a column:\nits hidden cards come out and find a place.",
            BodySize, {760, 220}, {0, -80})
        ->color = DarkText;
    // No listener is added here; the button is only handed to the page through ClosedButton. Its
    // lower edge is at -330 - 75 = -405, inside the panel's -450.
    page->ClosedButton = AddButton(panel, "OK", "CommonUI/button_green", "OK", ButtonSize, {0, -330});
    return object;
}

}  // namespace

// The manager sits on the very object it receives as its root, so the two share one lifetime.
PopupManager* BuildPopupRoot(engine::GameObject* parent) {
    engine::GameObject* root = parent->AddChild("PopupRoot");
    root->transform()->StretchToParent();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = PopupSortingOrder;
    auto* manager = root->AddComponent<PopupManager>();
    manager->root = root;
    return manager;
}

// Touches are refused twice: the backing and the label are not raycast targets, and the group
// neither blocks rays nor is interactable.
Toast* BuildToast(engine::GameObject* parent) {
    engine::GameObject* object = Place(parent, "Toast", {960, 130}, {0, -520});
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = ToastSortingOrder;
    auto* backing = object->AddComponent<engine::Image>();
    backing->color = {0.08f, 0.08f, 0.1f, 0.88f};
    backing->raycastTarget = false;
    auto* toast = object->AddComponent<Toast>();
    toast->Group = object->AddComponent<engine::CanvasGroup>();
    toast->Group->blocksRaycasts = false;
    toast->Group->interactable = false;
    toast->Label = AddText(object, "Label", "", 38, {920, 110});
    toast->Label->color = engine::Color::White();
    object->SetActive(false);
    return toast;
}

// The search includes inactive objects because the toast is built hidden. Checking
// activeInHierarchy also reports null when only a parent is switched off.
nlohmann::json ToastSection() {
    const Toast* toast = engine::Scene::Get().FindObjectOfType<Toast>(true);
    if (!toast || !toast->gameObject()->activeInHierarchy() || !toast->Label) return nullptr;
    return toast->Label->text;
}

// Raycasts are off so that a decorative picture does not catch touches meant for what lies behind
// it.
engine::Image* AddImage(engine::GameObject* parent, std::string name, std::string sprite, engine::Vec2 size,
                        engine::Vec2 position) {
    auto* image = Place(parent, std::move(name), size, position)->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->raycastTarget = false;
    return image;
}

// The colour is not set here; callers set it on the returned label.
engine::Text* AddText(engine::GameObject* parent, std::string name, std::string text, float fontSize,
                      engine::Vec2 size, engine::Vec2 position) {
    auto* label = Place(parent, std::move(name), size, position)->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

// The picture is added directly and not through AddImage, which would turn its raycasts off. The
// label ignores touches, so it does not get in the button's way.
engine::Button* AddButton(engine::GameObject* parent, std::string name, std::string sprite, std::string label,
                          engine::Vec2 size, engine::Vec2 position) {
    engine::GameObject* object = Place(parent, std::move(name), size, position);
    auto* picture = object->AddComponent<engine::Image>();
    picture->sprite = std::move(sprite);
    // Must follow the sprite assignment, since SlicePill reads the sprite's size.
    SlicePill(picture, size.y);
    auto* button = object->AddComponent<engine::Button>();
    if (!label.empty()) {
        engine::Text* text = AddText(object, "Label", std::move(label), LabelSize, size);
        text->color = LabelColor;
        text->bold = true;
    }
    return button;
}

// A native size of 300 x 100 passes, as 300 is not below 150; 120 x 100 is left alone. At a height
// of 150 the corner becomes 75, so upper and lower corners meet and form the round end. An unknown
// sprite size changes nothing.
void SlicePill(engine::Image* image, float height) {
    const auto native = image->SpriteSize();
    if (!native || native->x < native->y * PillAspect) return;
    image->sliced = true;
    image->sliceCorner = height / 2;
    image->sliceSpriteCorner = 0.5f;
}

// Adds no page component; the caller does that. The dimming image keeps its default raycast
// setting, which AddImage would switch off.
engine::GameObject* AddPage(engine::GameObject* parent, std::string name) {
    engine::GameObject* page = parent->AddChild(std::move(name));
    page->transform()->StretchToParent();
    auto* dim = page->AddComponent<engine::Image>();
    dim->color = {0, 0, 0, DimAlpha};
    page->SetActive(false);
    return page;
}

engine::Image* AddPanelPicture(engine::GameObject* object) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = "CommonUI/panel_bg";
    image->sliced = true;
    image->sliceCorner = PanelCorner;
    image->sliceSpriteCorner = PanelSpriteCorner;
    return image;
}

// Returns the transform because PopupBorder holds one; callers go back through gameObject() to add
// the panel's contents.
engine::RectTransform* AddPanel(engine::GameObject* page, engine::Vec2 size, engine::Vec2 position) {
    engine::GameObject* panel = Place(page, "PopupBorder", size, position);
    AddPanelPicture(panel);
    panel->AddComponent<engine::CanvasGroup>();
    return panel->transform();
}

// Passes the functions themselves, so no page is built by this call.
std::vector<Widget> Widgets() {
    return {{PopupWidget::AD_BREAK, AdBreak}, {PopupWidget::MagicWandGuide, MagicWandGuide}};
}

nlohmann::json PopupsSection() {
    // Made an array explicitly, so that no open popups gives [] and not null.
    nlohmann::json open = nlohmann::json::array();
    const auto* manager = engine::Scene::Get().FindObjectOfType<PopupManager>(true);
    if (!manager) return open;
    for (const auto& [widget, page] : manager->widgets)
        if (const engine::GameObject* object = page.Get(); object && object->activeInHierarchy())
            open.push_back(std::string(PopupWidgetName(widget)));
    return open;
}

}  // namespace PopupTemplates
