/*
 * Builds the result page and the roulette page as object trees, with the clips that animate them
 * and JSON readers that report what they show. The page functions create children and store
 * pointers to them in the page components, which is how the game logic reaches them. Clips find
 * their targets by child name, or use an empty name for the animator's own object, so renaming a
 * child means changing its clip as well. Animators made by StillAnimator wait to be enabled, and a
 * clip is created once and then shared.
 */
#include "scenes/ResultTemplates.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/Button.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/time/Animator.h"
#include "pages/ChessResultPage.h"
#include "pages/ExpItem.h"
#include "pages/ExpProgress.h"
#include "pages/PropCollected.h"
#include "pages/RouletteFather.h"
#include "pages/RoulettePage.h"
#include "pages/RouletteReward.h"
#include "scenes/PopupTemplates.h"
#include "table/CurveTemplate.h"

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Vec2;
using PopupTemplates::AddButton;
using PopupTemplates::AddImage;
using PopupTemplates::AddText;

namespace ResultTemplates {
namespace {

constexpr engine::Color DarkText{0.25f, 0.2f, 0.15f, 1};
constexpr engine::Color LightText{1, 1, 1, 1};
constexpr engine::Color GoldText{0.85f, 0.55f, 0.05f, 1};
constexpr float TitleSize = 72;
constexpr float BodySize = 44;
constexpr Vec2 ResultPanelSize{940, 1560};
constexpr Vec2 RowSize{780, 100};
constexpr Vec2 ResultButtonSize{380, 140};
// Has to agree with RoulettePage::SegmentAngle: 6 segments of 60 degrees close the circle.
constexpr int WheelSegments = 6;
// Used both to place the lights and to animate them. It should stay even, so that light 11 and its
// neighbour light 0 also alternate.
constexpr int WheelLights = 12;
// Just outside the wheel: a light 56 wide reaches in to 440 - 28 = 412, while the wheel's picture
// ends at 820 / 2 = 410.
constexpr float LightRadius = 440;
constexpr float ResultShowLength = 0.6f;
constexpr float RewardLength = 0.5f;
constexpr float LevelUpLength = 0.6f;
constexpr float RouletteMoveLength = 0.45f;
constexpr float LightStep = 0.15f;
constexpr float IdleLength = 1.6f;

// The same helper exists in the popup templates, but there it is private to its file.
engine::GameObject* Place(engine::GameObject* parent, std::string name, Vec2 size, Vec2 position) {
    engine::GameObject* child = parent->AddChild(std::move(name));
    child->transform()->SetSizeDelta(size);
    child->transform()->SetAnchoredPosition(position);
    return child;
}

// Adds the colour and weight that AddText leaves unset.
engine::Text* Label(engine::GameObject* parent, std::string name, std::string text, float size, Vec2 box, Vec2 at,
                    engine::Color color, bool bold = false) {
    engine::Text* label = AddText(parent, std::move(name), std::move(text), size, box, at);
    label->color = color;
    label->bold = bold;
    return label;
}

// An animator that stands still until the page's logic enables it.
engine::Animator* StillAnimator(engine::GameObject* object, const char* state,
                                std::shared_ptr<const engine::AnimationClip> clip) {
    auto* animator = object->AddComponent<engine::Animator>();
    animator->AddState(state, std::move(clip));
    // An enabled animator could apply its clip before the logic asks for it; RouletteMove, for
    // one, begins at x = -1100, far from where the strip is built.
    animator->SetEnabled(false);
    return animator;
}

// The action captures raw pointers, so the listener holds a handle to the owner and does nothing
// once the owner is gone. Pass as owner the component that the action uses, or the check protects
// the wrong object.
template <class Action>
void OnClick(engine::Button* button, engine::Component* owner, Action action) {
    engine::Handle<engine::Component> handle(owner);
    button->onClick.AddListener([handle, action] {
        if (handle.Get()) action();
    });
}

// A horizontal bar: its frame and the fill image on top, empty.
engine::Image* AddBar(engine::GameObject* parent, Vec2 size, Vec2 position) {
    PopupTemplates::SlicePill(AddImage(parent, "Bar", "CommonUI/level_bar_bg", size, position), size.y);
    // Smaller than the frame by 16 and 14, which leaves a rim of 8 at either end and 7 above and
    // below: a 700 x 56 bar gets a 684 x 42 fill. Only the fill is returned, as it is the part
    // that changes.
    engine::Image* fill = AddImage(parent, "Fill", "CommonUI/level_bar_fill", {size.x - 16, size.y - 14}, position);
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    return fill;
}

void AddStats(engine::GameObject* panel, ::ChessResultPage* page) {
    engine::GameObject* stats = Place(panel, "Stats", {800, 110}, {0, 540});
    // ResultShow fades this group by the name "Stats"; without the group there would be no opacity
    // to animate.
    stats->AddComponent<engine::CanvasGroup>();
    // The icons are white; tinted like the text they stand beside, they show on the light panel.
    AddImage(stats, "MoveIcon", "CommonUI/icon_moves", {80, 80}, {-330, 0})->color = DarkText;
    page->Move = Label(stats, "Move", "0", 56, {220, 100}, {-180, 0}, DarkText, true);
    AddImage(stats, "TimeIcon", "CommonUI/icon_time", {80, 80}, {70, 0})->color = DarkText;
    page->Timer = Label(stats, "Timer", "00:00", 56, {260, 100}, {240, 0}, DarkText, true);
}

// A short-lived bundle: callers copy its pointers to where they are needed and let it go.
struct Row {
    engine::GameObject* object;
    engine::Image* crown;
    engine::Text* info;
    engine::Text* amount;
};

// A crown, a line and an amount; the result page fades it in with its group.
Row AddRow(engine::GameObject* panel, std::string name, float y) {
    engine::GameObject* row = Place(panel, std::move(name), RowSize, {0, y});
    row->AddComponent<engine::CanvasGroup>();
    // Braces evaluate their parts from left to right, so the children are added as crown, line,
    // amount. WinningReward looks up "Crown" and "Amount" by these names.
    return {row, AddImage(row, "Crown", "CommonUI/crown", {80, 80}, {-340, 0}),
            Label(row, "Info", "", BodySize, {520, 90}, {-30, 0}, DarkText),
            Label(row, "Amount", "", 52, {180, 90}, {300, 0}, GoldText, true)};
}

// The animator goes on the row itself, so that the clip's child names are found beneath it. Line
// and amount stay empty until something fills them through the ExpItem.
engine::GameObject* AddExpRow(engine::GameObject* panel, std::string name, float y) {
    const Row row = AddRow(panel, std::move(name), y);
    auto* item = row.object->AddComponent<ExpItem>();
    item->Crown = row.crown;
    item->Info = row.info;
    item->Amount = row.amount;
    item->RewardAni = StillAnimator(row.object, ExpItem::RewardState, WinningReward());
    return row.object;
}

// Both texts are literals and the row gets no ExpItem. Only its group is returned, for the page to
// control the opacity, and the row is not put in the ExpResult list that ResultSection reports.
engine::CanvasGroup* AddWinDealRow(engine::GameObject* panel) {
    const Row row = AddRow(panel, "WinDealExp", 400);
    row.info->text = "Deal won";
    row.amount->text = "+104";
    return row.object->GetComponent<engine::CanvasGroup>();
}

::RouletteFather* AddRouletteStrip(engine::GameObject* panel) {
    engine::GameObject* object = Place(panel, "RouletteFather", {820, 140}, {0, -400});
    auto* strip = object->AddComponent<::RouletteFather>();
    AddImage(object, "Icon", "CommonUI/icon_gift", {100, 100}, {-360, -10})->color = GoldText;
    strip->Info = Label(object, "Info", "", 36, {700, 50}, {40, 35}, DarkText);
    strip->Progress = AddBar(object, {680, 40}, {40, -25});
    // RouletteMove animates the animator's own object, so the animator belongs on the strip and
    // not on a child.
    strip->RouletteMove = StillAnimator(object, ::RouletteFather::MoveState, RouletteMove());
    object->SetActive(false);
    return strip;
}

// The buttons get no listeners here; the page receives them through its fields. At 380 wide and
// centred on -200 and 200 they leave a gap of 20 and fit in the group's 820. The group lets both
// fade together.
engine::CanvasGroup* AddResultButtons(engine::GameObject* panel, ::ChessResultPage* page) {
    engine::GameObject* group = Place(panel, "ButtonGroup", {820, 160}, {0, -630});
    page->ClosedButton = AddButton(group, "Home", "CommonUI/button_blue", "Home", ResultButtonSize, {-200, 0});
    page->CheckedButton = AddButton(group, "Continue", "CommonUI/button_green", "Continue", ResultButtonSize, {200, 0});
    return group->AddComponent<engine::CanvasGroup>();
}

// Returned inactive, so a new item stays unseen until whoever asked for it has placed it and
// switched it on.
engine::GameObject* FlightItem(engine::GameObject* parent, const char* name, const char* sprite, Vec2 size) {
    engine::Image* image = AddImage(parent, name, sprite, size);
    image->gameObject()->SetActive(false);
    return image->gameObject();
}

// Over the whole page, so that the items fly above its panel and wherever their target is.
void AddFlight(engine::GameObject* page) {
    engine::GameObject* object = page->AddChild("PropCollected");
    object->transform()->StretchToParent();
    auto* flight = object->AddComponent<PropCollected>();
    // These are factories, so a call makes a fresh item under the given parent. Crown comes first
    // and wand second, the same order as the Props list in AddRewardPanel.
    flight->PropsTemplates = {
        [](engine::GameObject* parent) { return FlightItem(parent, "CrownItem", "CommonUI/crown", {110, 110}); },
        [](engine::GameObject* parent) { return FlightItem(parent, "WandItem", "CommonUI/magic_wand", {130, 130}); }};
    // Only the address is kept, so the curve must outlive this object.
    flight->MagicMoveCurve = &CurveTemplate::Asset(View::Effect::CurveName::MagicMoveCurve);
    // The default starting point is this object itself, which fills the page.
    flight->StartMagic = object->transform();
}

// Label i sits 60 x i degrees counter-clockwise of the top, turned with the wheel, so that the
// clockwise turn that lands on segment i brings it upright under the pointer.
void AddSegmentLabels(engine::GameObject* wheel, ::RoulettePage* page) {
    constexpr float Deg2Rad = 3.14159265f / 180;
    for (int i = 0; i < WheelSegments; ++i) {
        const float degrees = ::RoulettePage::SegmentAngle * static_cast<float>(i);
        // The sine is negated to go counter-clockwise. For i = 1, 60 degrees gives (-0.87, 0.5)
        // times LabelRadius, up and to the left; i = 3 gives (0, -1), the bottom.
        const Vec2 at{-std::sin(degrees * Deg2Rad) * LabelRadius, std::cos(degrees * Deg2Rad) * LabelRadius};
        engine::GameObject* segment = Place(wheel, "Reward" + std::to_string(i), {220, 90}, at);
        // Tilted by the same angle, so the top of the text points away from the centre. The label
        // at the bottom stands on its head until the wheel has turned by 180 degrees.
        segment->transform()->SetLocalEulerAngles({0, 0, degrees});
        Label(segment, "Text", "", 56, {220, 90}, {}, DarkText, true);
        // Added in loop order, so that Rewards[i] is segment i.
        page->Rewards.push_back(segment);
    }
}

// The lights hang on the border and not on the wheel, so they stay in place while it turns.
engine::GameObject* AddLights(engine::GameObject* border) {
    engine::GameObject* lights = Place(border, "Lights", {900, 900}, WheelPosition);
    constexpr float Deg2Rad = 3.14159265f / 180;
    for (int i = 0; i < WheelLights; ++i) {
        // Steps of 360 / 12 = 30 degrees, clockwise from the top because the sine is positive
        // here: light 3 is at 90 degrees, which is (440, 0), the right-hand side.
        const float a = 360.0f / WheelLights * static_cast<float>(i) * Deg2Rad;
        AddImage(lights, "Light" + std::to_string(i), "CommonUI/roulette_light", {56, 56},
                 {std::sin(a) * LightRadius, std::cos(a) * LightRadius});
    }
    return lights;
}

// Creation order is drawing order: lights, wheel, centre, pointer. Only the segment labels are
// children of the wheel and turn with it; centre and pointer are its siblings and stay upright.
void AddWheel(engine::GameObject* border, ::RoulettePage* page) {
    page->Light = StillAnimator(AddLights(border), ::RoulettePage::LightState, RouletteLightRun());
    engine::Image* wheel = AddImage(border, "Wheel", "CommonUI/roulette_wheel", {820, 820}, WheelPosition);
    page->Wheel = wheel->transform();
    AddSegmentLabels(wheel->gameObject(), page);
    engine::Image* center = AddImage(border, "Center", "CommonUI/roulette_center", {180, 180}, WheelPosition);
    // Not made by StillAnimator, so unlike the lights' animator it is left enabled.
    page->RouletteLight = center->gameObject()->AddComponent<engine::Animator>();
    page->RouletteLight->AddState("RouletteIdle", RouletteIdle());
    // The pointer is 140 high and centred 440 above the wheel's centre, so its tip is at 370 and
    // overlaps the wheel's edge at 410 by 40.
    AddImage(border, "Pointer", "CommonUI/roulette_pointer", {100, 140}, {WheelPosition.x, WheelPosition.y + 440});
}

// Placed under the page and not under the border, so that its background covers the whole page.
void AddRewardPanel(engine::GameObject* object, ::RoulettePage* page) {
    engine::GameObject* root = object->AddChild("Reward");
    root->transform()->StretchToParent();
    auto* reward = root->AddComponent<RouletteReward>();
    reward->BG = root->AddComponent<engine::Image>();
    // Built with zero alpha, so the background stays invisible until something raises it.
    reward->BG->color = {0.02f, 0.02f, 0.06f, 0};
    // Built at SlideFrom; moving it from there to its resting place is left to RouletteReward.
    engine::GameObject* content = Place(root, "Content", {860, 900}, {0, RouletteReward::SlideFrom});
    PopupTemplates::AddPanelPicture(content);
    reward->Content = content->transform();
    Label(content, "Title", "Your reward", TitleSize, {760, 110}, {0, 360}, DarkText, true);
    AddImage(content, "Rays", "CommonUI/reward_rays", {560, 560}, {0, 110});
    // Both pictures share one spot and both are active as built, so one has to be hidden before
    // the panel is shown.
    reward->Props = {AddImage(content, "Crown", "CommonUI/crown", {220, 220}, {0, 110})->gameObject(),
                     AddImage(content, "Wand", "CommonUI/magic_wand", {240, 240}, {0, 110})->gameObject()};
    reward->Quantity = Label(content, "Quantity", "", 80, {400, 110}, {0, -110}, GoldText, true);
    engine::Button* claim = AddButton(content, "Claim", "CommonUI/button_green", "Claim", {360, 130}, {-190, -310});
    engine::Button* twice = AddButton(content, "ClaimDouble", "CommonUI/button_purple", "Claim x2", {360, 130}, {190, -310});
    // The argument is the multiple that the button promises: 1 for the plain claim, 2 for "Claim
    // x2". The reward component is both the owner that is checked and the object called.
    OnClick(claim, reward, [reward] { reward->OnClaim(1); });
    OnClick(twice, reward, [reward] { reward->OnClaim(2); });
    page->Reward = root->transform();
    // RewardJson reads this switch to tell whether a reward is showing.
    root->SetActive(false);
}

// The page's dim image and a rect, with its group, for the popup's open animation.
engine::RectTransform* AddRouletteBorder(engine::GameObject* object) {
    // Takes the place of AddPanel, since the wheel needs no panel picture. The tips therefore lie
    // directly on the dimmed page and use the light text colour.
    engine::GameObject* border = object->AddChild("PopupBorder");
    border->transform()->SetSizeDelta({1000, 1600});
    border->AddComponent<engine::CanvasGroup>();
    return border->transform();
}

// The row must not be null; ResultSection checks that first. A missing component or label gives an
// empty string, and a missing group counts as fully opaque. "active" is the row's own switch,
// whatever its parents are.
nlohmann::json RowJson(const engine::GameObject* row) {
    const auto* item = row->GetComponent<ExpItem>();
    const auto* group = row->GetComponent<engine::CanvasGroup>();
    return {{"name", row->name},
            {"info", item && item->Info ? item->Info->text : ""},
            {"amount", item && item->Amount ? item->Amount->text : ""},
            {"active", row->activeSelf()},
            {"alpha", group ? group->alpha : 1.0f}};
}

// Without a bar the result is a JSON null, not an empty object.
nlohmann::json LevelJson(const ExpProgress* bar) {
    if (!bar) return {};
    return {{"level", bar->LevelTip ? bar->LevelTip->text : ""},
            {"exp", bar->ExpTip ? bar->ExpTip->text : ""},
            {"fill", bar->Progress ? bar->Progress->fillAmount() : 0.0f}};
}

nlohmann::json StripJson(const ::RouletteFather* strip) {
    if (!strip) return {};
    return {{"shown", strip->gameObject()->activeSelf()},
            {"info", strip->Info ? strip->Info->text : ""},
            {"fill", strip->Progress ? strip->Progress->fillAmount() : 0.0f}};
}

// The shape varies: a hidden panel gives only "shown": false, a panel without its component only
// "shown": true. Readers must not expect the other keys in those cases.
nlohmann::json RewardJson(const ::RoulettePage& page) {
    if (!page.Reward || !page.Reward->gameObject()->activeSelf()) return {{"shown", false}};
    const auto* reward = page.Reward->gameObject()->GetComponent<RouletteReward>();
    if (!reward) return {{"shown", true}};
    return {{"shown", true},
            {"quantity", reward->Quantity ? reward->Quantity->text : ""},
            {"icon", reward->Roulette.Icon},
            {"count", reward->Roulette.Reward.Count}};
}

}  // namespace

ExpProgress* AddLevelBar(engine::GameObject* panel, Vec2 position) {
    engine::GameObject* object = Place(panel, "ExpProgress", {820, 170}, position);
    auto* bar = object->AddComponent<ExpProgress>();
    // Both labels sit above the bar in the panel's text colour: on the bar a light count vanished
    // over the yellow fill and a dark one over the empty part.
    bar->LevelTip = Label(object, "LevelTip", "Level 1", 44, {340, 60}, {-110, 55}, DarkText, true);
    bar->ExpTip = Label(object, "ExpTip", "0/0", 40, {300, 60}, {250, 55}, DarkText, true);
    bar->Progress = AddBar(object, {700, 56}, {40, -20});
    bar->Crown = AddImage(object, "Crown", "CommonUI/crown", {110, 110}, {-360, -20})->transform();
    engine::Image* flash = AddImage(object, "Flash", "CommonUI/fx_glow", {760, 130}, {40, -20});
    // Starts at the alpha with which LevelUp begins and ends, so the glow is invisible except
    // while the clip plays.
    flash->color.a = 0;
    bar->Effect = StillAnimator(flash->gameObject(), ExpProgress::EffectState, LevelUp());
    // A default set for the result page's timing; a caller can overwrite it on the returned bar.
    bar->deplay = ResultBarDelay;
    return bar;
}

// Inside this namespace the function hides the page class of the same name, which is why the class
// is written with a leading ::. RoulettePage below does the same.
engine::GameObject* ChessResultPage(engine::GameObject* parent) {
    engine::GameObject* object = PopupTemplates::AddPage(parent, "ChessResultPage");
    object->AddComponent<engine::CanvasGroup>();
    auto* page = object->AddComponent<::ChessResultPage>();
    page->widget = PopupWidget::CHESS_RESULT;
    page->PopupBorder = PopupTemplates::AddPanel(object, ResultPanelSize);
    engine::GameObject* panel = page->PopupBorder->gameObject();
    // On the panel, because ResultShow looks for "Title" and "Stats" among the panel's children.
    page->ResultShow = panel->AddComponent<engine::Animator>();
    page->ResultShow->AddState(::ChessResultPage::ShowState, ResultShow());
    Label(panel, "Title", "You Win!", TitleSize, {800, 120}, {0, 680}, DarkText, true);
    AddStats(panel, page);
    page->WinDealExp = AddWinDealRow(panel);
    // The rows continue below the deal row at 400 in steps of 110, which leaves 10 between rows
    // 100 high. Their order here is also their order in ResultSection.
    page->ExpResult = {AddExpRow(panel, "TimeRow", 290), AddExpRow(panel, "MoveRow", 180),
                       AddExpRow(panel, "FirstWinRow", 70)};
    ExpProgress* bar = AddLevelBar(panel, {0, -160});
    page->RouletteFather = AddRouletteStrip(panel);
    // The strip keeps a pointer to the level bar, so the bar has to be built first.
    page->RouletteFather->LevelBar = bar;
    page->ButtonGroup = AddResultButtons(panel, page);
    // Added after the panel, so that the flying items are drawn over it.
    AddFlight(object);
    return object;
}

// Two components share the object: PopUpPage carries what the popup layer needs, and the
// RoulettePage class runs the wheel.
engine::GameObject* RoulettePage(engine::GameObject* parent) {
    engine::GameObject* object = PopupTemplates::AddPage(parent, "RoulettePage");
    auto* popup = object->AddComponent<PopUpPage>();
    popup->widget = PopupWidget::Roulette_PAGE;
    popup->PopupBorder = AddRouletteBorder(object);
    engine::GameObject* border = popup->PopupBorder->gameObject();
    auto* page = object->AddComponent<::RoulettePage>();
    page->TipsText = Label(border, "TipsText", "", 48, {900, 160}, {0, 640}, LightText, true);
    AddWheel(border, page);
    page->SpinButton = AddButton(border, "Spin", "CommonUI/button_green", "Spin", {480, 150}, {0, -600});
    OnClick(page->SpinButton, page, [page] { page->Spin(); });
    popup->ClosedButton = AddButton(border, "Close", "CommonUI/button_close", "", {110, 110}, {430, 740});
    // Comes last so that the reward covers the wheel and the buttons.
    AddRewardPanel(object, page);
    return object;
}

std::shared_ptr<const engine::AnimationClip> ResultShow() {
    // The lambda runs on the first call only; later calls return the same clip. It is const
    // because it is shared by the animators that play it. The clip functions below work the same
    // way.
    static const auto clip = [] {
        auto show = std::make_shared<engine::AnimationClip>(::ChessResultPage::ShowState, ResultShowLength);
        // Grows past full size and settles: 0.725 at 0.15 s, 1.15 at 0.3 s, 1 from 0.45 s. Using
        // one curve for both axes keeps the title's proportions.
        const auto pop = AnimationCurve::Linear({{0, 0.3f}, {0.3f, 1.15f}, {0.45f, 1}});
        show->AddCurve("Title", AnimatedProperty::ScaleX, pop)
            .AddCurve("Title", AnimatedProperty::ScaleY, pop)
            .AddCurve("Stats", AnimatedProperty::GroupAlpha, AnimationCurve::Linear({{0.15f, 0}, {ResultShowLength, 1}}));
        return show;
    }();
    return clip;
}

std::shared_ptr<const engine::AnimationClip> WinningReward() {
    static const auto clip = [] {
        auto reward = std::make_shared<engine::AnimationClip>(ExpItem::RewardState, RewardLength);
        // Begins and ends at 1, and the crown's swing begins and ends at 0 degrees, so the row is
        // left exactly as it was built and the clip can be played again.
        const auto pop = AnimationCurve::Linear({{0, 1}, {0.2f, 1.4f}, {RewardLength, 1}});
        reward->AddCurve("Amount", AnimatedProperty::ScaleX, pop)
            .AddCurve("Amount", AnimatedProperty::ScaleY, pop)
            .AddCurve("Crown", AnimatedProperty::RotationZ,
                      AnimationCurve::Linear({{0, 0}, {0.15f, 20}, {0.35f, -20}, {RewardLength, 0}}));
        return reward;
    }();
    return clip;
}

std::shared_ptr<const engine::AnimationClip> LevelUp() {
    static const auto clip = [] {
        auto flash = std::make_shared<engine::AnimationClip>(ExpProgress::EffectState, LevelUpLength);
        // The empty name means the flash itself. It is still stretched to 1.3 at the end, but its
        // alpha is then 0, so the next run can start from 0.6 without a visible jump.
        flash->AddCurve("", AnimatedProperty::ColorA, AnimationCurve::Linear({{0, 0}, {0.15f, 0.9f}, {LevelUpLength, 0}}))
            .AddCurve("", AnimatedProperty::ScaleY, AnimationCurve::Linear({{0, 0.6f}, {LevelUpLength, 1.3f}}));
        return flash;
    }();
    return clip;
}

std::shared_ptr<const engine::AnimationClip> RouletteMove() {
    static const auto clip = [] {
        auto move = std::make_shared<engine::AnimationClip>(::RouletteFather::MoveState, RouletteMoveLength);
        // At -1100 the 820-wide strip ends at -690, beyond the left edge of a 1080-wide canvas at
        // -540. It overshoots to 20 and settles at 0, the x it was built with; y is not animated.
        move->AddCurve("", AnimatedProperty::AnchoredPositionX,
                       AnimationCurve::Linear({{0, -1100}, {0.35f, 20}, {RouletteMoveLength, 0}}));
        return move;
    }();
    return clip;
}

std::shared_ptr<const engine::AnimationClip> RouletteLightRun() {
    static const auto clip = [] {
        // One loop is two steps, 0.3 s. Even lights are on for the first 0.15 s and odd ones for
        // the second, so neighbours are never lit together.
        auto run = std::make_shared<engine::AnimationClip>(::RoulettePage::LightState, 2 * LightStep, true);
        for (int i = 0; i < WheelLights; ++i)
            run->AddActive("Light" + std::to_string(i), {{0, i % 2 == 0}, {LightStep, i % 2 != 0}});
        return run;
    }();
    return clip;
}

std::shared_ptr<const engine::AnimationClip> RouletteIdle() {
    static const auto clip = [] {
        auto idle = std::make_shared<engine::AnimationClip>("RouletteIdle", IdleLength, true);
        // Rises to 1.08 at 0.8 s and is back at 1 by 1.6 s; equal ends let the loop repeat without
        // a jump.
        const auto breathe = AnimationCurve::Linear({{0, 1}, {IdleLength / 2, 1.08f}, {IdleLength, 1}});
        idle->AddCurve("", AnimatedProperty::ScaleX, breathe).AddCurve("", AnimatedProperty::ScaleY, breathe);
        return idle;
    }();
    return clip;
}

std::vector<Widget> Widgets() {
    return {{PopupWidget::CHESS_RESULT, ChessResultPage}, {PopupWidget::Roulette_PAGE, RoulettePage}};
}

// Null unless the page exists and is switched on. The search includes inactive objects, so a
// hidden page is found and then rejected by activeSelf.
nlohmann::json ResultSection() {
    const auto* page = engine::Scene::Get().FindObjectOfType<::ChessResultPage>(true);
    if (!page || !page->gameObject()->activeSelf()) return {};
    nlohmann::json rows = nlohmann::json::array();
    for (const engine::GameObject* row : page->ExpResult)
        if (row) rows.push_back(RowJson(row));
    return {{"move", page->Move ? page->Move->text : ""},
            {"timer", page->Timer ? page->Timer->text : ""},
            {"rows", rows},
            {"level", LevelJson(page->gameObject()->GetComponentInChildren<ExpProgress>(true))},
            {"roulette", StripJson(page->RouletteFather)}};
}

nlohmann::json RouletteSection() {
    const auto* page = engine::Scene::Get().FindObjectOfType<::RoulettePage>(true);
    if (!page || !page->gameObject()->activeSelf()) return {};
    nlohmann::json labels = nlohmann::json::array();
    // A missing segment or text still adds an empty string, so labels[i] stays segment i.
    // ResultSection, in contrast, leaves out missing rows.
    for (const engine::GameObject* segment : page->Rewards) {
        const auto* text = segment ? segment->GetComponentInChildren<engine::Text>(true) : nullptr;
        labels.push_back(text ? text->text : "");
    }
    return {{"wheel", page->Wheel ? page->Wheel->localEulerAngles().z : 0.0f},
            {"labels", labels},
            {"tips", page->TipsText ? page->TipsText->text : ""},
            {"spinnable", page->SpinButton && page->SpinButton->interactable()},
            {"reward", RewardJson(*page)}};
}

}  // namespace ResultTemplates
