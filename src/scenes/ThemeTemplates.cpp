/*
 * Builds the theme page and the template of its cells. ThemePage makes a full-screen sheet, then
 * for each entry of TabLooks a tab and the toggle that shows it, and last the desk preview that
 * lies over them. The tabs share one area and only the first starts active; from then on the
 * toggles' listeners switch them and tell the ThemeManager. Widgets hands the page's builder out
 * under its popup id, so nothing is built until it is called.
 */
#include "scenes/ThemeTemplates.h"

#include <array>
#include <string>

#include "deal/CardTypes.h"
#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/core/Toggle.h"
#include "pages/DeskPreview.h"
#include "pages/ThemeCell.h"
#include "pages/ThemeContent.h"
#include "pages/ThemeManager.h"
#include "scenes/PopupTemplates.h"
#include "scenes/TableParts.h"

using engine::GameObject;
using engine::Vec2;
using PopupTemplates::AddButton;
using PopupTemplates::AddImage;
using PopupTemplates::AddText;

namespace ThemeTemplates {
namespace {

// The panel is made with this size and then stretched to the screen; the close button and the
// toggle row still go by it.
constexpr Vec2 FrameSize{1080, 1800};
constexpr Vec2 TabAreaSize{1040, 1400};
constexpr Vec2 TabAreaPosition{0, -60};
constexpr float TitleY = 800;
constexpr float ToggleY = 680;
constexpr Vec2 ToggleSize{230, 100};
constexpr float TogglePitch = 250;
constexpr Vec2 CloseSize{110, 110};
// Opaque: the sheet covers the table or the home page entirely, nothing shows through it.
constexpr engine::Color FrameColor{0.1f, 0.16f, 0.24f, 1};
constexpr engine::Color TitleColor{1, 0.92f, 0.7f, 1};

// One tab: its label and how its grid is laid out for the size of its thumbnails.
struct TabLook {
    Theme kind;
    const char* label;
    int columns;
    Vec2 cellSize;
};

// No tab for music: the game has no music to choose.
constexpr std::array<TabLook, 4> TabLooks = {{
    {Theme::DESK, "Desk", 4, {200, 350}},
    {Theme::POKER, "Cards", 3, {300, 240}},
    {Theme::CARD_BG, "Backs", 6, {150, 208}},
    {Theme::EFFECT, "Effects", 4, {200, 200}},
}};

ThemeContent* AddTab(GameObject* area, const TabLook& look) {
    GameObject* tab = TableParts::Stretched(area, std::string("Tab") + look.label);
    auto* content = tab->AddComponent<ThemeContent>();
    content->Theme = look.kind;
    content->CellTemplate = ThemeCellTemplate;
    content->Content.columns = look.columns;
    content->Content.cellSize = look.cellSize;
    content->Content.spacing = {16, 24};
    // Half a cell's height plus 20, downwards: for the 350 high desk cells y is -175 - 20 = -195.
    content->Content.start = {0, -look.cellSize.y / 2 - 20};
    return content;
}

// The toggle that shows its tab while on; the group keeps one on.
void AddTabToggle(GameObject* row, engine::ToggleGroup* group, ThemeManager* page, GameObject* tab,
                  const TabLook& look, int index) {
    // Centres the row on 0: with four tabs middle is 1.5, so the toggles stand at -375, -125, 125
    // and 375.
    const float middle = (static_cast<float>(TabLooks.size()) - 1) / 2;
    const Vec2 position{(static_cast<float>(index) - middle) * TogglePitch, 0};
    engine::Image* back = AddImage(row, look.label, "CommonUI/button_blue", ToggleSize, position);
    PopupTemplates::SlicePill(back, ToggleSize.y);
    back->raycastTarget = true;
    GameObject* object = back->gameObject();
    engine::Image* on = AddImage(object, "On", "CommonUI/button_green", ToggleSize);
    PopupTemplates::SlicePill(on, ToggleSize.y);
    AddText(object, "Label", look.label, 40, ToggleSize)->bold = true;
    auto* toggle = object->AddComponent<engine::Toggle>();
    toggle->graphic = on;
    // The toggle shows its mark only when it changes; start it in line with the state.
    on->SetEnabled(index == 0);
    toggle->SetGroup(group);
    // Set without a notice, so the tab's own state is set by hand on the next line.
    toggle->SetIsOn(index == 0, false);
    tab->SetActive(index == 0);
    // Handles give null once their object is gone, so a late change finds nothing to act on. The
    // toggle is held by a plain pointer, as the listener is stored in the toggle itself.
    engine::Handle<GameObject> tabHandle(tab);
    engine::Handle<ThemeManager> pageHandle(page);
    toggle->onValueChanged.AddListener([tabHandle, pageHandle, toggle](bool isOn) {
        // Runs for the toggle going off as well: on a switch one call hides the old tab and
        // another shows the new one.
        if (GameObject* live = tabHandle.Get()) live->SetActive(isOn);
        if (ThemeManager* live = pageHandle.Get()) live->OnToggleClick(toggle);
    });
}

// The button's object name is also the event text passed to DeskPreview::OnClick, so renaming a
// button changes what the preview receives.
void AddPreviewButton(GameObject* preview, DeskPreview* owner, const char* name, const char* sprite,
                      const char* label, float x) {
    engine::Button* button = AddButton(preview, name, sprite, label, {400, 140}, {x, -760});
    engine::Handle<DeskPreview> handle(owner);
    const std::string evt = name;
    button->onClick.AddListener([handle, evt] {
        if (DeskPreview* live = handle.Get()) live->OnClick(evt);
    });
}

DeskPreview* AddPreview(GameObject* frame) {
    GameObject* object = TableParts::Stretched(frame, "DeskPreview");
    auto* preview = object->AddComponent<DeskPreview>();
    // The desk covers the tabs while the preview is open and takes their taps.
    preview->DeskBackground = TableParts::AddImage(object, "", engine::Color::White(), true);
    preview->Cards = AddImage(object, "Cards", "", {600, 480}, {0, 260});
    preview->Cards->preserveAspect = true;
    preview->CardBack = AddImage(object, "CardBack", "", {216, 300}, {0, -260});
    preview->CardBack->preserveAspect = true;
    // Keeps the order of CardDeskNames, so a position in DeskAtlas is the same desk as in that
    // list.
    for (auto desk : CardDeskNames) preview->DeskAtlas.emplace_back(desk);
    AddPreviewButton(object, preview, "close", "CommonUI/button_grey", "Cancel", -220);
    AddPreviewButton(object, preview, "check", "CommonUI/button_green", "Apply", 220);
    object->SetActive(false);
    return preview;
}

}  // namespace

GameObject* ThemeCellTemplate(GameObject* parent) {
    GameObject* cell = parent->AddChild("ThemeCell");
    cell->tag = ThemeCell::CellTag;
    auto* picture = cell->AddComponent<engine::Image>();
    picture->preserveAspect = true;
    auto* component = cell->AddComponent<ThemeCell>();
    engine::Image* mark = AddImage(cell, "Selected", "CommonUI/icon_check", {64, 64});
    engine::RectTransform* rect = mark->transform();
    // Pinned to the cell's lower right corner, so the mark keeps its place whatever the cell size.
    // Its centre is 36 in and its half width 32, which leaves a rim of 4.
    rect->SetAnchors({1, 0}, {1, 0});
    rect->SetAnchoredPosition({-36, 36});
    component->selectedInstance = mark->gameObject();
    // Comes after selectedInstance is set, so the new cell starts with its mark off.
    component->SetSelected(false);
    return cell;
}

GameObject* ThemePage(GameObject* parent) {
    GameObject* object = PopupTemplates::AddPage(parent, "Theme");
    auto* page = object->AddComponent<ThemeManager>();
    page->PopupBorder = PopupTemplates::AddPanel(object, FrameSize);
    // The whole screen, whatever its height; the contents keep their places from its centre.
    page->PopupBorder->StretchToParent();
    GameObject* frame = page->PopupBorder->gameObject();
    // A plain frame: the panel picture is drawn for dialogs, not for a sheet the size of the screen.
    auto* background = frame->GetComponent<engine::Image>();
    background->sprite.clear();
    background->color = FrameColor;
    AddText(frame, "Title", "Themes", 64, {700, 100}, {0, TitleY})->color = TitleColor;
    // The centre is at x = 540 - 80 = 460, so the 110 wide button ends at 515, inside the half
    // width of 540.
    page->ClosedButton = AddButton(frame, "Close", "CommonUI/button_close", "", CloseSize,
                                   {FrameSize.x / 2 - 80, TitleY});

    GameObject* area = frame->AddChild("Tabs");
    area->transform()->SetSizeDelta(TabAreaSize);
    area->transform()->SetAnchoredPosition(TabAreaPosition);
    GameObject* row = frame->AddChild("Toggles");
    row->transform()->SetSizeDelta({FrameSize.x, ToggleSize.y});
    row->transform()->SetAnchoredPosition({0, ToggleY});
    auto* group = row->AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < static_cast<int>(TabLooks.size()); ++i) {
        const TabLook& look = TabLooks[static_cast<std::size_t>(i)];
        AddTabToggle(row, group, page, AddTab(area, look)->gameObject(), look, i);
    }
    // Added last, so that it lies over the title, toggles and tabs.
    page->deskPreview = AddPreview(frame);
    return object;
}

std::vector<Widget> Widgets() { return {{PopupWidget::Theme, ThemePage}}; }

}  // namespace ThemeTemplates
