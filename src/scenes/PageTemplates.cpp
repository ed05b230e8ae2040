/*
 * Builds the home, new game, settings, pause and statistics pages and the welcome screen as object
 * trees, and fills in the fields their page components work with. Widgets hands the five page
 * builders out by widget id, while Welcome is called directly and returns its manager. Most
 * buttons are wired by name: the object's name is also the string the page's handler receives.
 * Listeners hold handles, so a click that outlives its page does nothing. Positions are mostly
 * worked out by hand from the sizes at the top, so a changed size or row has to be followed
 * through its neighbours.
 */
#include "scenes/PageTemplates.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/AtlasUse.h"
#include "engine/core/Button.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/core/Toggle.h"
#include "engine/time/Animator.h"
#include "pages/DailyCalendar.h"
#include "pages/ExpProgress.h"
#include "pages/HomePage.h"
#include "engine/core/TextField.h"
#include "pages/HomeQuitGame.h"
#include "data/DealStats.h"
#include "pages/StatsPage.h"
#include "pages/NewGamePage.h"
#include "pages/SettingPage.h"
#include "pages/WelcomeManager.h"
#include "platform/AnimatorCallback.h"
#include "scenes/LeftHandedTable.h"
#include "scenes/LostDealWatch.h"
#include "scenes/PopupTemplates.h"
#include "scenes/ResultTemplates.h"
#include "services/StatisticsController.h"

using engine::Vec2;
using PopupTemplates::AddButton;
using PopupTemplates::AddImage;
using PopupTemplates::AddText;
using PopupTemplates::ButtonSize;

namespace PageTemplates {
namespace {

constexpr engine::Color DarkText{0.25f, 0.2f, 0.15f, 1};
constexpr engine::Color LightText{1, 1, 1, 1};
constexpr float TitleSize = 64;
constexpr float BodySize = 48;
constexpr Vec2 MenuButtonSize{800, 130};
// Tall enough for the won days' calendar between the level strip and the deal buttons.
constexpr Vec2 NewGameMenuSize{960, 1745};
constexpr Vec2 CalendarSize{900, 540};
constexpr Vec2 CalendarCell{124, 64};
// Measured from the menu's edges, since the menu is placed by its bottom edge.
constexpr float FromBottom(float distance) { return distance - NewGameMenuSize.y / 2; }
// Both helpers turn a distance from an edge into a y measured from the menu's centre. Half of the
// height is 872.5, so FromTop(200) is 672.5 and FromBottom(105) is -767.5. Changing the menu's
// height keeps each item at its distance from its own edge and only widens or narrows the space
// between the two groups.
constexpr float FromTop(float distance) { return NewGameMenuSize.y / 2 - distance; }
constexpr Vec2 CloseSize{110, 110};
// The settings sheet grows with its rows: a title strip and margins, then a row per switch.
constexpr float SettingSheetBase = 210;
constexpr float SettingRowsBelowTop = 260;
constexpr float SettingRowStep = 170;
constexpr const char* WelcomeAtlas = "welcome";

// Each named button calls the page's handler with its own name.
template <class Page>
void WireByName(engine::Button* button, Page* page, void (Page::*handler)(const std::string&), std::string name) {
    // The name and the handler are copied into the listener, so neither depends on the caller's
    // variables once the button is wired.
    engine::Handle<Page> handle(page);
    button->onClick.AddListener([handle, handler, name] {
        if (Page* live = handle.Get()) (live->*handler)(name);
    });
}

// Page is deduced from both the page and the handler, so the two must name the same class. The
// name given here is what the handler will compare, which makes it part of the page's behaviour
// and not just a label in the tree.
template <class Page>
engine::Button* NamedButton(engine::GameObject* parent, Page* page, void (Page::*handler)(const std::string&),
                            const char* name, const char* sprite, const char* label, Vec2 size, Vec2 position) {
    engine::Button* button = AddButton(parent, name, sprite, label, size, position);
    WireByName(button, page, handler, name);
    return button;
}

// Anchored to a point of the page with the pivot at the same point, so that anchored positions
// measure from that edge.
engine::RectTransform* Edge(engine::GameObject* page, const char* name, Vec2 anchor, Vec2 size) {
    engine::GameObject* object = page->AddChild(name);
    engine::RectTransform* rect = object->transform();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    return rect;
}

// "Play a deal by code": the field, its button and the line that names a refused code's fault,
// below the menu's buttons.
void AddCodeField(engine::GameObject* menu, ::NewGamePage& page) {
    // The field covers -410 to 190 and the Play button 210 to 410, so together they form one
    // centred row with a gap of 20.
    engine::Image* box = AddImage(menu, "CodeField", "", {600, 90}, {-110, FromBottom(105)});
    box->color = {1, 1, 1, 1};
    box->raycastTarget = true;
    auto* field = box->gameObject()->AddComponent<engine::TextField>();
    field->placeholder = ::NewGamePage::CodePlaceholder;
    field->maxLength = 60;
    field->label = AddText(box->gameObject(), "Text", "", 24, {580, 80});
    field->label->color = DarkText;
    field->SetText("");
    page.CodeField = field;
    engine::Button* play = AddButton(menu, "PlayCode", "CommonUI/button_green", "Play", {200, 90}, {310, FromBottom(105)});
    engine::Handle<::NewGamePage> handle(&page);
    // One action serves both the button and the field's submit, so the two ways of entering a code
    // cannot drift apart. It sends "Code" through the same handler as the menu's other buttons.
    const auto playCode = [handle] {
        if (::NewGamePage* live = handle.Get()) live->OnMenuClick("Code");
    };
    play->onClick.AddListener(playCode);
    field->onSubmit = playCode;
    // 50 high and centred 35 above the foot, the message covers 10 to 60 and ends exactly where
    // the code field begins.
    page.CodeMessage = AddText(menu, "CodeMessage", "", 24, {900, 50}, {0, FromBottom(35)});
    page.CodeMessage->color = {0.75f, 0.1f, 0.1f, 1};
}

// One day of the calendar: the won mark and today's outline behind its number.
DailyCalendar::Day AddCalendarDay(engine::GameObject* grid, int index) {
    // Column is index % 7 and row is index / 7, counted from the top left. Index 0 lands at {-372,
    // 105}, and index 9, column 2 of row 1, at {-124, 41}. The sixth row is centred at -215 and
    // ends at -247, still inside the calendar's half height of 270.
    const Vec2 at{(static_cast<float>(index % 7) - 3) * CalendarCell.x, 105 - static_cast<float>(index / 7) * CalendarCell.y};
    DailyCalendar::Day day;
    day.cell = grid->AddChild("Day" + std::to_string(index));
    day.cell->transform()->SetSizeDelta(CalendarCell);
    day.cell->transform()->SetAnchoredPosition(at);
    day.won = AddImage(day.cell, "Won", "CommonUI/badge_green", {62, 62})->gameObject();
    day.today = AddImage(day.cell, "Today", "CommonUI/calendar_today", CalendarCell)->gameObject();
    day.number = AddText(day.cell, "Number", "", 34, CalendarCell);
    return day;
}

// The won days of the daily deal, below the level strip: the month with its arrows, the
// weekdays, then six weeks of days.
void AddCalendar(engine::GameObject* menu) {
    engine::RectTransform* rect = Edge(menu, "Calendar", {0.5f, 1}, CalendarSize);
    // Measured from the menu's top edge, the calendar covers 440 to 980. The top of the Daily Deal
    // button is 735 above the foot, which is 1010 below the top, so 30 units stay free between
    // them. A taller calendar needs a taller menu or lower buttons.
    rect->SetAnchoredPosition({0, -440});
    engine::GameObject* grid = rect->gameObject();
    auto* calendar = grid->AddComponent<DailyCalendar>();
    calendar->Title = AddText(grid, "Month", "", BodySize, {560, 90}, {0, 225});
    calendar->Title->color = DarkText;
    calendar->Title->bold = true;
    for (const auto& [name, icon, x] : {std::tuple{"Previous", "CommonUI/icon_previous", -380.f},
                                        std::tuple{"Next", "CommonUI/icon_next", 380.f}}) {
        // The arrows report to the calendar itself and not to the page, so the new game page needs
        // no code for turning months.
        engine::Button* turn = NamedButton(grid, calendar, &DailyCalendar::OnClick, name, "CommonUI/button_round", "",
                                           {100, 100}, {x, 225});
        AddImage(turn->gameObject(), "Icon", icon, {80, 80});
    }
    for (int i = 0; i < 7; ++i) {
        // Uses the same column formula as AddCalendarDay, so each weekday stands above its days;
        // change the two together.
        engine::Text* weekday = AddText(grid, DailyCalendar::WeekdayNames[static_cast<std::size_t>(i)],
                                        DailyCalendar::WeekdayNames[static_cast<std::size_t>(i)], 28, CalendarCell,
                                        {(static_cast<float>(i) - 3) * CalendarCell.x, 160});
        weekday->color = {0.55f, 0.5f, 0.45f, 1};
    }
    // The cells are pushed in index order, so Days[i] is the cell in row i / 7 and column i % 7.
    for (int i = 0; i < DailyCalendar::Cells; ++i) calendar->Days.push_back(AddCalendarDay(grid, i));
}

engine::Button* CloseButton(engine::GameObject* panel, Vec2 position) {
    return AddButton(panel, "Close", "CommonUI/button_close", "", CloseSize, position);
}

}  // namespace

engine::GameObject* HomePage(engine::GameObject* parent) {
    engine::GameObject* object = PopupTemplates::AddPage(parent, "HomePage");
    // Inside this namespace the plain name HomePage means this builder function, so the component
    // class needs the leading ::. The same holds for the other pages whose builder shares its
    // class's name.
    auto* page = object->AddComponent<::HomePage>();
    page->widget = PopupWidget::HOME_PAGE;
    engine::GameObject* frame = object->AddChild("PopupBorder");
    frame->transform()->StretchToParent();
    frame->AddComponent<engine::CanvasGroup>();
    page->PopupBorder = frame->transform();

    AddImage(frame, "Logo", "CommonUI/logo", {720, 360}, {0, 520});
    // The desk shows behind the page: a dark plate keeps the white count readable on light desks.
    PopupTemplates::SlicePill(AddImage(frame, "LevelPlate", "CommonUI/score_tip", {560, 200}, {-10, 220}), 200);
    AddImage(frame, "Crown", "CommonUI/crown", {120, 120}, {-150, 220});
    AddText(frame, "LevelTitle", "Deals won", BodySize, {400, 80}, {60, 260})->color = LightText;
    page->level = AddText(frame, "Level", "0", TitleSize, {400, 100}, {60, 180});
    page->level->color = LightText;
    page->level->bold = true;

    using Handler = void (::HomePage::*)(const std::string&);
    // Storing the handler with this exact type makes it a member pointer of HomePage, which lets
    // NamedButton deduce one Page from both of its arguments.
    const Handler onClick = &::HomePage::OnClick;
    // OnClick receives the name and not the label: the button that reads "Settings" sends
    // "Setting", and "Statistics" sends "Stats".
    NamedButton(frame, page, onClick, "Play", "CommonUI/button_green", "Play", ButtonSize, {0, -150});
    NamedButton(frame, page, onClick, "Theme", "CommonUI/button_blue", "Theme", ButtonSize, {0, -340});
    NamedButton(frame, page, onClick, "Setting", "CommonUI/button_orange", "Settings", ButtonSize, {0, -530});
    NamedButton(frame, page, onClick, "Stats", "CommonUI/button_purple", "Statistics", ButtonSize, {0, -720});
    return object;
}

engine::GameObject* NewGamePage(engine::GameObject* parent) {
    engine::GameObject* object = PopupTemplates::AddPage(parent, "NewGamePage");
    auto* page = object->AddComponent<::NewGamePage>();
    page->widget = PopupWidget::NEWGAME_MENU;

    // Pinned by its bottom edge, so MenuStart, the place it is given before any slide, is measured
    // from the page's foot.
    page->Menu = Edge(object, "Menu", {0.5f, 0}, NewGameMenuSize);
    page->Menu->SetAnchoredPosition(page->MenuStart);
    page->PopupBorder = page->Menu;
    engine::GameObject* menu = page->Menu->gameObject();
    PopupTemplates::AddPanelPicture(menu);
    AddText(menu, "Title", "New Game", TitleSize, {700, 100}, {0, FromTop(200)})->color = DarkText;

    // The strip drops into the panel below the title: measured from the panel's top edge, so the
    // page's slide ends with the player's level inside the panel, not over the cards.
    page->ExpProccess = Edge(menu, "ExpProccess", {0.5f, 1}, {900, 170});
    page->ExpProccess->SetAnchoredPosition(page->ExpStart);
    ExpProgress* bar = ResultTemplates::AddLevelBar(page->ExpProccess->gameObject(), {0, 0});
    // The bar comes from the result templates; its animation is switched off for this page.
    bar->DoAnimation = false;

    using Handler = void (::NewGamePage::*)(const std::string&);
    const Handler onClick = &::NewGamePage::OnMenuClick;
    AddCalendar(menu);
    // The four centres are 145 apart, which leaves 15 between buttons 130 high. The lowest,
    // Replay, ends 170 above the foot, 20 clear of the code field, whose top is at 150.
    NamedButton(menu, page, onClick, "Daily", "CommonUI/button_purple", "Daily Deal", MenuButtonSize, {0, FromBottom(670)});
    NamedButton(menu, page, onClick, "Winning", "CommonUI/button_green", "Winnable Deal", MenuButtonSize,
                {0, FromBottom(525)});
    NamedButton(menu, page, onClick, "Random", "CommonUI/button_blue", "Random Deal", MenuButtonSize, {0, FromBottom(380)});
    NamedButton(menu, page, onClick, "Replay", "CommonUI/button_orange", "Replay", MenuButtonSize, {0, FromBottom(235)});
    AddCodeField(menu, *page);
    page->ClosedButton = CloseButton(menu, {420, FromTop(180)});
    return object;
}

// A switch of the settings sheet: off-white track with its knob, flipped by a click.
engine::Toggle* AddSwitch(engine::GameObject* sheet, const char* name, Vec2 at) {
    engine::GameObject* object = sheet->AddChild(name);
    object->transform()->SetSizeDelta({180, 90});
    object->transform()->SetAnchoredPosition(at);
    // The track's picture, the toggle and the knob's place all start in the on state, so the three
    // agree with one another from the start. A change to one of these defaults needs the other two
    // changed as well.
    object->AddComponent<engine::Image>()->sprite = ::SettingPage::SwitchOnSprite;
    auto* toggle = object->AddComponent<engine::Toggle>();
    toggle->SetIsOn(true, false);
    AddImage(object, "Cursor", "CommonUI/toggle_knob", {80, 80}, ::SettingPage::KnobOn);
    return toggle;
}

// Describes one switch without tying the sheet to the setting behind it: read returns the current
// value and write stores a new one. As std::function members they take plain functions and lambdas
// alike, so a new switch needs just a new row in OtherSwitches.
struct SwitchRow {
    const char* name;
    const char* label;
    std::function<bool()> read;
    std::function<void(bool)> write;
};

// The game's switches below the sound.
std::vector<SwitchRow> OtherSwitches() {
    // The order of this list is the order of the rows on the sheet. The usage switch looks up the
    // controller each time it is read or written and keeps no pointer to it.
    std::vector<SwitchRow> rows = {
        {"ShareUsage", "Share usage data", [] { return StatisticsController::Instance()->Sharing(); },
         [](bool on) { StatisticsController::Instance()->SetSharing(on); }},
        {"LeftHanded", "Left-handed table", LeftHandedTable::Stored, LeftHandedTable::Set},
    };
    // Where no search can run beside the frame the game cannot tell, so it does not offer to.
    if (LostDealWatch::Offered())
        rows.push_back({"TellLost", "Tell me when a deal is lost", LostDealWatch::SwitchOn, LostDealWatch::SetSwitch});
    return rows;
}

// Each a label and a switch, one row below the other from `y` down.
void AddOtherSwitches(engine::GameObject* sheet, ::SettingPage& page, const std::vector<SwitchRow>& rows, float y) {
    engine::Handle<::SettingPage> handle(&page);
    for (const SwitchRow& row : rows) {
        // y moves down before anything is placed, so the caller passes the row above the first
        // switch, here the sound row, and not the first switch's own place.
        y -= SettingRowStep;
        auto* label = AddText(sheet, std::string(row.name) + "Label", row.label, BodySize, {560, 100}, {-130, y});
        label->color = DarkText;
        label->alignment = engine::TextAnchor::MiddleLeft;
        engine::Toggle* toggle = AddSwitch(sheet, row.name, {260, y});
        // Taken before the push, so it is the position of the entry about to be added. The
        // listener keeps this index and not a pointer to the entry, because a growing vector may
        // move its entries. Entries must therefore not be reordered or removed after wiring.
        const std::size_t index = page.switches.size();
        page.switches.push_back({toggle, row.read, row.write});
        // The toggle's new value is ignored; the page is told only which switch was clicked.
        toggle->onValueChanged.AddListener([handle, index](bool) {
            if (::SettingPage* live = handle.Get()) live->OnSwitch(index);
        });
    }
}

engine::GameObject* SettingPage(engine::GameObject* parent) {
    engine::GameObject* object = PopupTemplates::AddPage(parent, "SettingPage");
    auto* page = object->AddComponent<::SettingPage>();
    page->widget = PopupWidget::SETTING_PAGE;

    const std::vector<SwitchRow> others = OtherSwitches();
    // Half of the sheet's height, and so the y of its top edge from the centre. The extra 1 is the
    // sound row. With three other switches the height is 210 + 170 * 4 = 890 and top is 445; the
    // sound row is at 185 and the others at 15, -155 and -325. The last row is 120 above the foot
    // however many rows there are.
    const float top = (SettingSheetBase + SettingRowStep * static_cast<float>(others.size() + 1)) / 2;
    const float soundRow = top - SettingRowsBelowTop;
    // The bottom edge is the fixed one, so each added row makes the sheet reach further up the
    // page.
    page->Border = Edge(object, "Border", {0.5f, 0}, {960, 2 * top});
    page->Border->SetAnchoredPosition(page->MenuStart);
    page->PopupBorder = page->Border;
    engine::GameObject* sheet = page->Border->gameObject();
    PopupTemplates::AddPanelPicture(sheet);
    AddText(sheet, "Title", "Settings", TitleSize, {700, 100}, {0, top - 90})->color = DarkText;
    // The icons are white; tinted like the text beside them, they show on the light panel.
    page->SoundIcon = AddImage(sheet, "SoundIcon", ::SettingPage::SoundOnSprite, {100, 100}, {-330, soundRow});
    page->SoundIcon->color = DarkText;
    AddText(sheet, "SoundLabel", "Sound", BodySize, {300, 100}, {-120, soundRow})->color = DarkText;

    // The sound switch is kept in a field of its own and is not in the page's switches list, so
    // the indexes given to OnSwitch count only the rows added by AddOtherSwitches.
    page->switchButton = AddSwitch(sheet, "Sound", {260, soundRow});
    // The switch flips itself on a click; the handler then sets it from the sound state.
    engine::Handle<::SettingPage> handle(page);
    page->switchButton->onValueChanged.AddListener([handle](bool) {
        if (::SettingPage* live = handle.Get()) live->OnClick("Sound");
    });
    // Passes the same list that set the sheet's height, so the rows and the space for them cannot
    // disagree.
    AddOtherSwitches(sheet, *page, others, soundRow);
    page->ClosedButton = CloseButton(sheet, {420, top - 70});
    return object;
}

engine::GameObject* PauseGame(engine::GameObject* parent) {
    engine::GameObject* object = PopupTemplates::AddPage(parent, "PauseGame");
    auto* page = object->AddComponent<HomeQuitGame>();
    page->widget = PopupWidget::PauseGame;
    page->PopupBorder = PopupTemplates::AddPanel(object, {860, 1100});
    engine::GameObject* panel = page->PopupBorder->gameObject();
    AddText(panel, "Title", "Paused", TitleSize, {700, 100}, {0, 440})->color = DarkText;

    using Handler = void (HomeQuitGame::*)(const std::string&);
    const Handler onClick = &HomeQuitGame::OnClick;
    // These names are in lower case, unlike those of the other pages, and OnClick receives them
    // exactly as written.
    NamedButton(panel, page, onClick, "newgame", "CommonUI/button_green", "New Game", ButtonSize, {0, 250});
    NamedButton(panel, page, onClick, "replay", "CommonUI/button_blue", "Replay", ButtonSize, {0, 60});
    NamedButton(panel, page, onClick, "home", "CommonUI/button_orange", "Home", ButtonSize, {0, -130});
    NamedButton(panel, page, onClick, "stats", "CommonUI/button_purple", "Statistics", ButtonSize, {0, -320});
    // The line with the deal's code is itself a button. Its picture is made fully clear and the
    // code's text is a child of the same size, so a touch anywhere on the line sends "copy".
    engine::Button* code = NamedButton(panel, page, onClick, "copy", "", "", {820, 70}, {0, -440});
    code->gameObject()->GetComponent<engine::Image>()->color = {0, 0, 0, 0};
    page->DealCode = AddText(code->gameObject(), "Code", "", 24, {820, 70});
    page->DealCode->color = DarkText;
    page->CopyNote = AddText(panel, "CopyNote", "", 24, {820, 50}, {0, -495});
    page->CopyNote->color = DarkText;
    page->ClosedButton = CloseButton(panel, {370, 490});
    return object;
}

engine::GameObject* StatsPage(engine::GameObject* parent) {
    engine::GameObject* object = PopupTemplates::AddPage(parent, "StatsPage");
    auto* page = object->AddComponent<::StatsPage>();
    page->widget = PopupWidget::STATS_PAGE;
    page->PopupBorder = PopupTemplates::AddPanel(object, {1000, 1700});
    engine::GameObject* panel = page->PopupBorder->gameObject();
    AddText(panel, "Title", "Statistics", TitleSize, {800, 100}, {0, 760})->color = DarkText;
    page->Figures = AddText(panel, "Figures", "", BodySize * 0.8f, {900, 560}, {0, 400});
    page->KindFigures = AddText(panel, "KindFigures", "", BodySize * 0.7f, {900, 230}, {0, 20});
    // Both blocks hold several lines, so they start at the upper left of their boxes and fill
    // downwards.
    for (engine::Text* text : {page->Figures, page->KindFigures}) {
        text->color = DarkText;
        text->alignment = engine::TextAnchor::UpperLeft;
    }
    AddText(panel, "ChartTitle", "Last 30 deals", BodySize * 0.7f, {900, 60}, {0, -150})->color = DarkText;
    // Bars stand on the chart's base line and grow upwards.
    constexpr float barWidth = 24, gap = 6, base = -470;
    // The centre of the first bar, for a row with one bar every 30 units. With 30 bars it is -450
    // + 12 = -438 and the last is at 432, so the row runs from -450 to 444 and fits the 900 width
    // of the chart's title.
    const float left = -(barWidth + gap) * static_cast<float>(DealStats::RecentCount) / 2 + barWidth / 2;
    for (std::size_t i = 0; i < DealStats::RecentCount; ++i) {
        engine::Image* bar = AddImage(panel, "Bar" + std::to_string(i), "", {barWidth, 10},
                                      {left + static_cast<float>(i) * (barWidth + gap), base});
        bar->transform()->SetPivot({0.5f, 0});
        bar->raycastTarget = false;
        // Pushed from left to right, so Bars[0] is the leftmost. The height of 10 is a starting
        // size for each bar.
        page->Bars.push_back(bar);
    }
    using Handler = void (::StatsPage::*)(const std::string&);
    engine::Button* reset = NamedButton(panel, page, static_cast<Handler>(&::StatsPage::OnClick), "Reset",
                                        "CommonUI/button_orange", ::StatsPage::ResetText, ButtonSize, {0, -650});
    // The label is a child made inside AddButton, so it has to be looked up before the page can
    // hold it and change its words.
    page->ResetLabel = reset->gameObject()->GetComponentInChildren<engine::Text>();
    page->ClosedButton = CloseButton(panel, {440, 790});
    return object;
}

// Builds the welcome screen straight under the parent, not through AddPage, and returns the
// manager so that the caller can start it. The object is switched off before anything is added, so
// it stays unseen until it is activated.
WelcomeManager* Welcome(engine::GameObject* parent) {
    engine::GameObject* object = parent->AddChild("Welcome");
    object->SetActive(false);
    object->transform()->StretchToParent();
    object->AddComponent<engine::Image>()->color = {0, 0, 0, PopupTemplates::DimAlpha};
    object->AddComponent<engine::CanvasGroup>();
    object->AddComponent<engine::AtlasUse>()->atlases = {WelcomeAtlas};
    AddText(object, "Title", "Welcome back!", 80, {900, 140}, {0, 520})->color = LightText;
    engine::Image* day = AddImage(object, "DayNum", "", {720, 720});

    auto* welcome = object->AddComponent<WelcomeManager>();
    // The loop includes LastDay, so the list has LastDay + 1 entries and DaySprite[n] is the
    // picture for day n, starting with welcome_day_0. The atlas must hold a sprite for each of
    // these names.
    for (int n = 0; n <= WelcomeManager::LastDay; ++n)
        welcome->DaySprite.push_back(std::string(WelcomeAtlas) + "/welcome_day_" + std::to_string(n));
    welcome->DayNum = day;
    // The callback component and the animator sit on the same object, and the manager keeps a
    // pointer to both.
    welcome->triggers = object->AddComponent<AnimatorCallback>();
    welcome->WelcomeAnimation = object->AddComponent<engine::Animator>();
    welcome->WelcomeAnimation->AddState(WelcomeManager::ShowState, WelcomeShow());
    return welcome;
}

std::shared_ptr<const engine::AnimationClip> WelcomeShow() {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    static const auto clip = [] {
        // The state added in Welcome and the clip take their name from the same constant, so they
        // stay equal if it changes.
        auto show = std::make_shared<engine::AnimationClip>(WelcomeManager::ShowState, WelcomeLength);
        // The day's picture grows from 0.6 to 1.1 and settles at 1 by 0.6, while the whole screen
        // is already fully visible from 0.3.
        const auto pop = AnimationCurve::Linear({{0.1f, 0.6f}, {0.45f, 1.1f}, {0.6f, 1}});
        // The alpha curve drives the CanvasGroup that Welcome puts on the object, so the title and
        // the picture fade together. It rises over the first 0.3 and falls over the last 0.3,
        // which needs a WelcomeLength above 0.6 to keep its keys in order. "finish" fires when the
        // screen has faded out.
        show->AddCurve("", AnimatedProperty::GroupAlpha,
                       AnimationCurve::Linear({{0, 0}, {0.3f, 1}, {WelcomeLength - 0.3f, 1}, {WelcomeLength, 0}}))
            .AddCurve("DayNum", AnimatedProperty::ScaleX, pop)
            .AddCurve("DayNum", AnimatedProperty::ScaleY, pop)
            .AddEvent(WelcomeLength, "finish");
        return show;
    }();
    return clip;
}

// The plain names here are this namespace's builder functions, not the component classes. A new
// page needs an entry here as well as its builder, since this list is how the id and the function
// are brought together.
std::vector<Widget> Widgets() {
    return {{PopupWidget::HOME_PAGE, HomePage},
            {PopupWidget::NEWGAME_MENU, NewGamePage},
            {PopupWidget::SETTING_PAGE, SettingPage},
            {PopupWidget::PauseGame, PauseGame},
            {PopupWidget::STATS_PAGE, StatsPage}};
}

}  // namespace PageTemplates
