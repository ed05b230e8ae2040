/*
 * Walks the theme page from picking a thumbnail to applying or dropping it. Two records carry the
 * state: Theme is the applied one, PreTheme the copy that a tapped cell changes and the preview
 * shows. "check" makes the preview the applied theme, saves it, posts a redraw for each changed
 * aspect and closes the page, while "close" or Back starts PreTheme again from Theme. The fixture
 * builds a small page and an effect layer, and its helpers open the page, switch tabs, tap cells
 * and read back marks, events and stored data.
 */
#include <array>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/time/Particles.h"
#include "flow/PopupFixture.h"
#include "flow/PopupManager.h"
#include "pages/DeskPreview.h"
#include "pages/ThemeCell.h"
#include "pages/ThemeContent.h"
#include "pages/ThemeManager.h"
#include "support/Required.h"
#include "table/EffectManager.h"

using engine::GameObject;

namespace {

// Drives both the building of the tabs and ShowTab, so a kind missing here would get no tab and
// could not be shown.
constexpr std::array<Theme, 5> Tabs = {Theme::DESK, Theme::POKER, Theme::CARD_BG, Theme::EFFECT, Theme::Music};

// Builds one thumbnail for ThemeContent. `selectedInstance` is the mark whose active flag the
// tests read.
GameObject* Cell(GameObject* parent) {
    GameObject* cell = parent->AddChild("Cell");
    cell->tag = ThemeCell::CellTag;
    cell->AddComponent<engine::Image>();
    auto* component = cell->AddComponent<ThemeCell>();
    component->selectedInstance = cell->AddChild("Selected");
    return cell;
}

// A page with the five tabs (only the desk tab showing) and a preview without pictures of its
// own, so that taps reach the cells.
GameObject* SmallThemePage(GameObject* parent) {
    GameObject* object = parent->AddChild("Theme");
    object->transform()->StretchToParent();
    object->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    object->SetActive(false);
    auto* page = object->AddComponent<ThemeManager>();
    GameObject* frame = object->AddChild("Frame");
    frame->transform()->StretchToParent();
    page->PopupBorder = frame->transform();
    for (Theme kind : Tabs) {
        // The tab's name carries the numeric value of its kind, and the fixture's Tab finds it by
        // that same name.
        GameObject* tab = frame->AddChild("Tab" + std::to_string(static_cast<int>(kind)));
        tab->transform()->StretchToParent();
        tab->SetActive(kind == Theme::DESK);
        auto* content = tab->AddComponent<ThemeContent>();
        content->Theme = kind;
        content->CellTemplate = Cell;
        content->Content.columns = 4;
        content->Content.cellSize = {150, 150};
    }
    GameObject* preview = frame->AddChild("Preview");
    preview->transform()->StretchToParent();
    page->deskPreview = preview->AddComponent<DeskPreview>();
    for (const char* name : {"Desk", "Cards", "Back"}) {
        auto* image = preview->AddChild(name)->AddComponent<engine::Image>();
        // The preview is a later sibling stretched over the tabs, so pictures that took taps would
        // keep them from the cells below.
        image->raycastTarget = false;
        // The three names differ in their first letter, which is enough to pick the field.
        if (name[0] == 'D') page->deskPreview->DeskBackground = image;
        if (name[0] == 'C') page->deskPreview->Cards = image;
        if (name[0] == 'B') page->deskPreview->CardBack = image;
    }
    // One atlas for each desk name, in the same order, so a desk's value can serve as the index.
    for (auto desk : CardDeskNames) page->deskPreview->DeskAtlas.emplace_back(desk);
    return object;
}

class ThemePageTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        manager = PopupsWith(PopupWidget::Theme, SmallThemePage);
        BuildEffects();
    }

    void BuildEffects() {
        GameObject* layer = engine::Scene::Get().Create("CardEffects");
        effects = layer->AddComponent<EffectManager>();
        // Effects hold one entry fewer than the choice suggests: the first card effect shows
        // nothing, so value n belongs to Effects[n - 1].
        for (int i = 0; i < 6; ++i) {
            GameObject* effect = layer->AddChild("Effect" + std::to_string(i));
            // The layer checks look at this child, since the particles are what must be drawn
            // above the page.
            effect->AddChild("Particles")->AddComponent<engine::ParticleEmitter>();
            effect->SetActive(false);
            effects->Effects.push_back(effect);
        }
    }

    ThemeManager* Open() {
        auto* page = &ComponentOf<ThemeManager>(manager->PopUp(PopupWidget::Theme, true));
        // Taps are made by position on screen, so the page has to reach its resting place first.
        Advance(ThemeManager::SlideTime);
        return page;
    }
    [[nodiscard]] GameObject* Tab(Theme kind) const {
        return manager->Find(PopupWidget::Theme)->Find("Frame/Tab" + std::to_string(static_cast<int>(kind)));
    }
    void ShowTab(Theme kind) const {
        // Every tab fills the same frame, so leaving two active would stack their cells over each
        // other.
        for (Theme other : Tabs) Tab(other)->SetActive(other == kind);
    }
    [[nodiscard]] std::vector<ThemeCell*> Cells(Theme kind) const {
        std::vector<ThemeCell*> cells;
        for (int i = 0; i < Tab(kind)->childCount(); ++i)
            cells.push_back(&ComponentOf<ThemeCell>(Tab(kind)->GetChild(i)));
        return cells;
    }
    [[nodiscard]] std::vector<int> Marked(Theme kind) const {
        std::vector<int> marked;
        // A cell counts when its state and its visible mark agree. Comparing the result with a
        // list of one index therefore also shows that no other cell is marked.
        for (ThemeCell* cell : Cells(kind))
            if (cell->Selected() && cell->selectedInstance->activeSelf()) marked.push_back(cell->Index);
        return marked;
    }
    void TapCell(Theme kind, int index) {
        // The cell's tab has to be showing before the tap, or the tap could not reach it.
        ShowTab(kind);
        Tap(Tab(kind)->GetChild(index));
    }
    [[nodiscard]] DeskPreview* Preview() const {
        return ComponentOf<ThemeManager>(manager->Find(PopupWidget::Theme)).deskPreview;
    }
    // The redraw events posted so far.
    [[nodiscard]] std::vector<UBusEventType> Refreshes() const {
        // THEME_REFRESH, which a tap posts for the preview, is left out, so previewing alone gives
        // an empty list.
        std::vector<UBusEventType> found;
        for (UBusEventType type : posted)
            if (type == UBusEventType::DESK_REFRESH || type == UBusEventType::CARD_BG_REFRESH ||
                type == UBusEventType::CARD_FRONT_REFRESH || type == UBusEventType::EFFECT_REFRESH)
                found.push_back(type);
        return found;
    }
    [[nodiscard]] int Posted(UBusEventType type) const {
        int count = 0;
        for (UBusEventType t : posted) count += t == type;
        return count;
    }
    // What the next start of the game would read.
    static ThemePersister Stored() {
        // Resets both the game data and the store, so the theme is loaded again. The records in
        // memory are replaced by this, which is why callers use it after their other checks.
        DataManager::Reset();
        engine::SaveStore::Reset();
        return *DataManager::Instance().Theme;
    }

    PopupManager* manager = nullptr;
    EffectManager* effects = nullptr;
};

TEST_F(ThemePageTest, TheDeskTabMarksTheAppliedDeskWhateverWasTapped) {
    // Cells follow the order of the enum, not the numbers in the names: desk_bg_5 is cell 2,
    // desk_bg_7 is cell 4 and desk_bg_10 is cell 7.
    DataManager::Instance().Theme->CardDesk = CardDesk::desk_bg_5;
    Open();
    ASSERT_EQ(Cells(Theme::DESK).size(), CardDeskNames.size());
    EXPECT_EQ(Marked(Theme::DESK), std::vector<int>{2});
    EXPECT_EQ(ComponentOf<engine::Image>(Tab(Theme::DESK)->GetChild(4)).sprite, "Themes/desk_bg_7");

    TapCell(Theme::DESK, 7);
    EXPECT_EQ(DataManager::Instance().PreTheme->CardDesk, CardDesk::desk_bg_10);
    EXPECT_EQ(Posted(UBusEventType::THEME_REFRESH), 1);
    EXPECT_TRUE(Preview()->gameObject()->activeSelf());
    EXPECT_EQ(Preview()->DeskBackground->sprite, "desk_bg_10/desk_bg_10");
    // The tap changed PreTheme alone, so the mark stays on the applied desk.
    EXPECT_EQ(Marked(Theme::DESK), std::vector<int>{2});

    Preview()->OnClick("close");
    // Closing and opening again rebuilds the marks from the applied theme and has to leave the
    // preview hidden.
    manager->PopHide(PopupWidget::Theme, true);
    Advance(ThemeManager::SlideTime);
    Open();
    EXPECT_EQ(Marked(Theme::DESK), std::vector<int>{2});
    EXPECT_FALSE(Preview()->gameObject()->activeSelf());
}

TEST_F(ThemePageTest, EachTabShowsOneThumbnailPerValueFromItsAtlas) {
    struct Case {
        Theme kind;
        std::size_t cells;
        const char* lastPicture;
    };
    // Desks have their own test above. The last picture is enough to show both the atlas prefix
    // and that the names run to the end of the list.
    const Case cases[] = {
        {Theme::POKER, PokeTypeNames.size(), "Themes/poker_large_print"},
        {Theme::CARD_BG, CardBackGroundNames.size(), "card_back/card_back_Xmas"},
        {Theme::EFFECT, CardEffectNames.size(), "Themes/effect_card_7"},
        {Theme::Music, 0, nullptr},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ShowTab(c.kind);
        const auto cells = Cells(c.kind);
        ASSERT_EQ(cells.size(), c.cells);
        // The music tab has no cells, and calling back() on an empty vector is undefined.
        if (c.cells == 0) continue;
        EXPECT_EQ(cells.back()->Index, static_cast<int>(c.cells) - 1);
        EXPECT_EQ(ComponentOf<engine::Image>(cells.back()->gameObject()).sprite, c.lastPicture);
        EXPECT_EQ(Marked(c.kind), std::vector<int>{0});
    }
}

// One aspect of the theme and how to read it. `read` turns the aspect's own enum into an int, so a
// single check can compare it with the index of the tapped cell.
struct ApplyCase {
    const char* name;
    Theme kind;
    int index;
    std::optional<UBusEventType> refresh;
    int (*read)(const ThemePersister&);
};

const ApplyCase ApplyCases[] = {
    {"Desk", Theme::DESK, 3, UBusEventType::DESK_REFRESH,
     [](const ThemePersister& t) { return static_cast<int>(t.CardDesk); }},
    {"CardBack", Theme::CARD_BG, 4, UBusEventType::CARD_BG_REFRESH,
     [](const ThemePersister& t) { return static_cast<int>(t.CardBackGround); }},
    {"CardFaces", Theme::POKER, 2, UBusEventType::CARD_FRONT_REFRESH,
     [](const ThemePersister& t) { return static_cast<int>(t.PokeType); }},
    {"Effect", Theme::EFFECT, 3, std::nullopt,
     [](const ThemePersister& t) { return static_cast<int>(t.CardEffect); }},
};

TEST_F(ThemePageTest, ApplyingPostsTheOneRedrawClosesThePageAndSavesTheTheme) {
    for (const ApplyCase& c : ApplyCases) {
        SCOPED_TRACE(c.name);
        // The fixture keeps adding to this list, so the previous round's events have to go first.
        posted.clear();
        Open();
        TapCell(c.kind, c.index);
        Preview()->OnClick("check");
        // Earlier rounds stay applied. In the second round the preview already holds desk 3, equal
        // to the applied one, so only the card back's redraw may appear: an unchanged aspect posts
        // nothing.
        EXPECT_EQ(Refreshes(), c.refresh ? std::vector<UBusEventType>{*c.refresh} : std::vector<UBusEventType>{});
        EXPECT_EQ(c.read(*DataManager::Instance().Theme), c.index);
        Advance(ThemeManager::SlideTime);
        EXPECT_FALSE(manager->WidgetPopUp(PopupWidget::Theme));
        EXPECT_EQ(c.read(Stored()), c.index);
    }
}

// A theme with a new desk, back and faces posted only the desk's redraw: the cards kept the old
// back and lost their faces, whose atlas the desk's redraw had swapped.
TEST_F(ThemePageTest, ApplyingSeveralAspectsPostsTheRedrawOfEach) {
    Open();
    TapCell(Theme::DESK, 3);
    // The back and the faces are written straight into the preview record, so one "check" has
    // three differences to apply.
    ThemePersister& preview = *DataManager::Instance().PreTheme;
    preview.CardBackGround = CardBackGround::card_back_5;
    preview.PokeType = PokeType::poker_3;
    Preview()->OnClick("check");
    // The comparison is ordered, and the faces have to come after the desk, whose redraw swaps
    // their atlas.
    EXPECT_EQ(Refreshes(), (std::vector<UBusEventType>{UBusEventType::DESK_REFRESH, UBusEventType::CARD_BG_REFRESH,
                                                        UBusEventType::CARD_FRONT_REFRESH}));
    EXPECT_EQ(Stored().PokeType, PokeType::poker_3);
}

TEST_F(ThemePageTest, DiscardingLeavesTheAppliedAndTheSavedThemeAlone) {
    // Keeps hold of the record itself, so the test can tell the same object from one with equal
    // contents.
    const auto applied = DataManager::Instance().Theme;
    Open();
    // The second round shows that a preview can be opened again after one was dropped, and that
    // desk 5 leaves no trace behind.
    for (int desk : {5, 8}) {
        SCOPED_TRACE(desk);
        TapCell(Theme::DESK, desk);
        Preview()->OnClick("close");
        EXPECT_FALSE(Preview()->gameObject()->activeSelf());
        EXPECT_EQ(DataManager::Instance().Theme, applied);
        EXPECT_EQ(applied->CardDesk, CardDesk::desk_bg_1);
        // The preview starts again from a copy of the applied theme, not the record itself.
        EXPECT_NE(DataManager::Instance().PreTheme, applied);
        EXPECT_EQ(DataManager::Instance().PreTheme->CardDesk, CardDesk::desk_bg_1);
    }
    EXPECT_TRUE(Refreshes().empty());
    EXPECT_TRUE(manager->WidgetPopUp(PopupWidget::Theme));
    EXPECT_EQ(Stored().CardDesk, CardDesk::desk_bg_1);
}

// Back closed the whole theme page while a preview lay open over it.
TEST_F(ThemePageTest, BackDropsAnOpenPreviewBeforeItClosesThePage) {
    const auto applied = DataManager::Instance().Theme;
    ThemeManager* page = Open();
    // SmallThemePage leaves this field unset, so the test supplies a button before it uses Back.
    page->ClosedButton = page->gameObject()->AddChild("Close")->AddComponent<engine::Button>();
    TapCell(Theme::DESK, 5);
    ASSERT_TRUE(Preview()->gameObject()->activeSelf());
    EXPECT_TRUE(page->OnBack());
    EXPECT_FALSE(Preview()->gameObject()->activeSelf());
    EXPECT_EQ(DataManager::Instance().Theme, applied);
    EXPECT_EQ(DataManager::Instance().PreTheme->CardDesk, CardDesk::desk_bg_1) << "dropped, as Cancel does";
    // Waits as long as a closing slide would take, so a page that had begun to close would be gone
    // by the next check.
    Advance(ThemeManager::SlideTime);
    EXPECT_TRUE(manager->WidgetPopUp(PopupWidget::Theme));
    EXPECT_TRUE(page->OnBack());
    Advance(ThemeManager::SlideTime + 0.05f);
    EXPECT_FALSE(manager->WidgetPopUp(PopupWidget::Theme));
}

TEST_F(ThemePageTest, TheEffectIsPreviewedAboveThePageAndOnlyAppliedOnCheck) {
    // effect_card_2 has value 1 and so belongs to Effects[0]. Tapping cell 3 previews Effects[2],
    // and dropping the preview has to bring Effects[0] back on the table's layer.
    DataManager::Instance().Theme->CardEffect = CardEffect::effect_card_2;
    Open();
    TapCell(Theme::EFFECT, 3);
    ASSERT_EQ(effects->Shown(), effects->Effects[2]);
    EXPECT_EQ(effects->Effects[2]->Find("Particles")->layer, EffectManager::PreviewLayer);

    Preview()->OnClick("close");
    ASSERT_EQ(effects->Shown(), effects->Effects[0]);
    EXPECT_EQ(effects->Effects[0]->Find("Particles")->layer, EffectManager::TableLayer);

    // Cell 0 is effect_card_1, the choice without an effect object, so nothing is shown either in
    // the preview or after applying.
    TapCell(Theme::EFFECT, 0);
    EXPECT_EQ(effects->Shown(), nullptr);
    Preview()->OnClick("check");
    EXPECT_EQ(effects->Shown(), nullptr);
    EXPECT_EQ(DataManager::Instance().Theme->CardEffect, CardEffect::effect_card_1);
    EXPECT_TRUE(Refreshes().empty());
}

TEST_F(ThemePageTest, ThePageSlidesInFromBelowAndAwayAgain) {
    bool opened = false;
    auto* page = &ComponentOf<ThemeManager>(manager->PopUp(PopupWidget::Theme, true, [&] { opened = true; }));
    // Read before any time passes, so PopUp itself has to place the frame at its hidden position;
    // otherwise the page would flash in place before sliding.
    EXPECT_EQ(page->PopupBorder->anchoredPosition(), (engine::Vec2{0, ThemeManager::HiddenY}));
    Advance(ThemeManager::SlideTime - 0.05f);
    EXPECT_FALSE(opened);
    // Completes exactly SlideTime in two steps, so the callback has to come at the end of the
    // slide and not before. Closing is measured in the same way, with the page active until its
    // slide is over.
    Advance(0.05f);
    EXPECT_TRUE(opened);
    EXPECT_EQ(page->PopupBorder->anchoredPosition(), (engine::Vec2{0, 0}));
    page->OnCloseClick();
    Advance(ThemeManager::SlideTime - 0.05f);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    Advance(0.05f);
    EXPECT_FALSE(page->gameObject()->activeSelf());
}

}  // namespace
