/*
 * Assembles the board's objects over a table that is already built. Each helper makes one part,
 * gives it a draw order and returns its component; BuildBoard puts the controller on the table's
 * root and joins the parts to it. The controller comes first because the stock tap and the collect
 * button need its address, and the hand comes before the hint player, which keeps a pointer to it.
 * The two clips are built once and shared.
 */
#include "scenes/BoardScene.h"

#include <string>

#include "board/AutoHint.h"
#include "board/CardBoard.h"
#include "board/HandWidget.h"
#include "board/HintHelper.h"
#include "board/MagicWandView.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/time/Animator.h"
#include "platform/AnimatorCallback.h"
#include "scenes/CardTemplate.h"
#include "scenes/PopupTemplates.h"
#include "scenes/TableClips.h"
#include "scenes/TableLayout.h"
#include "scenes/TableParts.h"
#include "scenes/TableScene.h"

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace TableParts;
using namespace TableLayout;

namespace {

constexpr Vec2 Centre{0.5f, 0.5f};
constexpr Vec2 BottomCentre{0.5f, 0};
constexpr Vec2 CardSize{CardWidth, CardHeight};

// Above the lifted cards, below the table's effects layer.
constexpr int AutoHintOrder = DragSortingOrder + 5;
constexpr int HintOrder = DragSortingOrder + 10;
constexpr int ButtonOrder = DragSortingOrder + 15;
constexpr int WandOrder = DragSortingOrder + 20;
// The offsets run 5, 10, 15, 20 and 30, so the hand draws over the hint frame, the glow, the
// button and the wand's show.
constexpr int HandOrder = DragSortingOrder + 30;

// Where the auto-collect button and the hint caption stand, above the menu bar.
constexpr float ButtonY = MenuBarHeight + 90;
constexpr float CaptionY = MenuBarHeight + 40;
// The menu bar's wand button, left of its centre.
constexpr Vec2 WandButton{-270, MenuBarHeight / 2};

// Gives the object its own canvas, so its order is compared with the table's other sorted layers
// instead of following its place among its siblings. It adds a component, so call it once per
// object.
void SortAbove(GameObject* object, int order) {
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

engine::Text* AddLabel(GameObject* parent, std::string text, float size) {
    auto* label = Stretched(parent, "Text")->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->bold = true;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // The label covers its parent; as a raycast target it would take the taps meant for the button
    // beneath it.
    label->raycastTarget = false;
    return label;
}

HintHelper* BuildHintPlayer(GameObject* root, HandWidget* hand) {
    GameObject* carrier = Placed(root, "HintExchange", Centre, {0, 0}, {0, 0});
    SortAbove(carrier, HintOrder);
    GameObject* glow = Placed(carrier, "Glow", Centre, {0, 0}, CardSize);
    AddImage(glow, "CommonUI/hint_glow");
    glow->SetActive(false);

    // The caption hangs on the root, not on the carrier, so moving or hiding the carrier leaves it
    // alone. It has a canvas of its own for the same reason: it doesn't inherit the carrier's
    // order.
    GameObject* tips = Placed(root, "Tips", BottomCentre, {0, CaptionY}, {520, 70});
    SortAbove(tips, HintOrder);
    tips->AddComponent<engine::CanvasGroup>();
    AddImage(tips, "CommonUI/panel_bg", Color{1, 1, 1, 0.9f});
    AddLabel(tips, "", 40)->color = Color{0.2f, 0.16f, 0.1f, 1};
    tips->SetActive(false);

    auto* helper = carrier->AddComponent<HintHelper>();
    helper->Exchange = carrier;
    helper->CardTemplate = CardTemplate();
    helper->Glow = glow;
    helper->Hand = hand;
    helper->Tips = tips;
    return helper;
}

HandWidget* BuildHand(GameObject* root) {
    GameObject* hand = Placed(root, "Hand", Centre, {0, 0}, {120, 140});
    SortAbove(hand, HandOrder);
    // The tap clip addresses this child by the name "Picture", so the two must change together.
    // Scaling the child leaves the hand's own transform free for placing it.
    AddImage(Stretched(hand, "Picture"), "CommonUI/hint_hand");
    hand->AddComponent<engine::Animator>()->AddState("HandTap", BoardClips::HandTap());
    hand->AddComponent<AnimatorCallback>();
    auto* widget = hand->AddComponent<HandWidget>();
    hand->SetActive(false);
    return widget;
}

AutoHint* BuildAutoHint(GameObject* root) {
    GameObject* frame = Placed(root, "AutoHint", Centre, {0, 0}, CardSize);
    SortAbove(frame, AutoHintOrder);
    // The frame starts transparent but active, unlike the hand and the wand view, which are
    // switched off once built.
    AddImage(frame, "CommonUI/hint_frame", Color{1, 1, 1, 0});
    // Half a card height reaches the frame's lower edge. The arrow's centre lies 120 below that
    // and the arrow is 110 high, which leaves a gap of 120 - 55 = 65.
    GameObject* arrow = Placed(frame, "Arrow", Centre, {0, -CardHeight / 2 - 120}, {90, 110});
    AddImage(arrow, "CommonUI/hint_arrow");
    auto* hint = frame->AddComponent<AutoHint>();
    hint->Arrow = arrow->transform();
    return hint;
}

MagicWandView* BuildMagicWand(GameObject* root) {
    GameObject* view = Stretched(root, "MagicWandView");
    SortAbove(view, WandOrder);
    // Background, light and tutorial display start at zero alpha and the wand starts inactive, so
    // activating the view shows nothing until these are raised.
    auto* background = AddImage(Stretched(view, "Background"), "", Color{0, 0, 0, 0});
    auto* light = AddImage(Placed(view, "Light", Centre, {0, 0}, {720, 720}), "CommonUI/fx_glow", Color{1, 1, 1, 0});

    GameObject* display = Stretched(view, "TutorClick");
    display->AddComponent<engine::CanvasGroup>()->alpha = 0;
    // Board and Card get no picture here; they only mark a place and a size, with the card nested
    // in the board.
    Placed(Placed(display, "Board", Centre, {0, 0}, {520, 320}), "Card", Centre, {0, 0}, CardSize);
    AddImage(Placed(display, "Hand", Centre, {60, -160}, {120, 140}), "CommonUI/hint_hand");

    // Three levels keep the motions apart: the carrier gives the position, "MagicWand" holds the
    // group alpha and the animator, and the "Wand" picture is what the clip turns and scales.
    GameObject* carrier = Placed(view, "WandCarrier", Centre, {0, 0}, {170, 170});
    GameObject* wand = Stretched(carrier, "MagicWand");
    wand->AddComponent<engine::CanvasGroup>();
    auto* animator = wand->AddComponent<engine::Animator>();
    // Idle first: an enabled animator never plays the swish by itself.
    animator->AddState("Idle", TableClips::Idle());
    animator->AddState("MagicWandUse", BoardClips::MagicWandUse());
    animator->SetEnabled(false);
    wand->AddComponent<AnimatorCallback>();
    AddImage(Stretched(wand, "Wand"), "CommonUI/magic_wand");
    wand->SetActive(false);

    auto* magic = view->AddComponent<MagicWandView>();
    magic->MagicWand = wand;
    magic->TutorClick = display;
    magic->Background = background;
    magic->Light = light;
    view->SetActive(false);
    return magic;
}

engine::Button* BuildAutoCollectButton(GameObject* root, CardBoard* board) {
    GameObject* object = Placed(root, "AutoCollect", BottomCentre, {0, ButtonY}, {380, 120});
    SortAbove(object, ButtonOrder);
    PopupTemplates::SlicePill(AddImage(object, "CommonUI/button_green", Color::White(), true), 120);
    AddLabel(object, "Auto Collect", 44);
    auto* button = object->AddComponent<engine::Button>();
    // The listener holds a bare board pointer and relies on the button being a child of the object
    // that carries the board.
    button->onClick.AddListener([board] { board->AutoCollect(); });
    object->SetActive(false);
    return button;
}

void WireStockTap(StockAndWasteDeck* stockTap, CardBoard* board) {
    // The tap gets the addresses of the board's own fields, so it sees their current values
    // without being told of changes. The board must therefore outlive the tap's use of them.
    stockTap->FlipCount = &board->FlipCount;
    stockTap->Dealing = &board->Dealing;
    stockTap->StepCounter = [board] {
        // The top banner is filled in by later set-up, so it is tested on each call; steps taken
        // before that aren't counted. With the counter at 7, one call sets 8.
        if (board->topBanner) board->topBanner->SetStepCounter(board->topBanner->StepCounter() + 1);
    };
    // The hook is read when the tap calls, not now, so one filled in after BuildBoard still takes
    // effect.
    stockTap->TutorialNext = [board] { CallHook(board->hooks.tutorial.Next); };
    stockTap->TutorialAllows = [board](const Tableau* from, const Tableau* to) { return board->TutorialAllows(from, to); };
}

}  // namespace

namespace BoardClips {

std::shared_ptr<const AnimationClip> MagicWandUse() {
    static const std::shared_ptr<const AnimationClip> clip = [] {
        auto use = std::make_shared<AnimationClip>("MagicWandUse", 0.7f);
        // The path is relative to the animator's object, so it must match the child's name. The
        // wand draws back to 25 degrees, swings to -35 at 0.35 s, where it is largest and "emit"
        // fires, and is at rest by 0.6 s; the last 0.1 s holds still before "finish".
        use->AddCurve("Wand", AnimatedProperty::RotationZ,
                      AnimationCurve::Linear({{0, 0}, {0.15f, 25}, {0.35f, -35}, {0.6f, 0}}))
            .AddCurve("Wand", AnimatedProperty::ScaleX, AnimationCurve::Linear({{0, 1}, {0.35f, 1.15f}, {0.6f, 1}}))
            .AddCurve("Wand", AnimatedProperty::ScaleY, AnimationCurve::Linear({{0, 1}, {0.35f, 1.15f}, {0.6f, 1}}))
            .AddEvent(0.35f, "emit")
            .AddEvent(0.7f, "finish");
        return use;
    }();
    return clip;
}

std::shared_ptr<const AnimationClip> HandTap() {
    static const std::shared_ptr<const AnimationClip> clip = [] {
        auto tap = std::make_shared<AnimationClip>("HandTap", 0.6f, true);
        // The picture is smallest at 0.2 s, exactly when "down" fires, and back to full size at
        // 0.4 s. "end" comes at 0.58 s, just inside the 0.6 s loop instead of on the point where
        // it wraps.
        tap->AddCurve("Picture", AnimatedProperty::ScaleX, AnimationCurve::Linear({{0, 1}, {0.2f, 0.85f}, {0.4f, 1}}))
            .AddCurve("Picture", AnimatedProperty::ScaleY, AnimationCurve::Linear({{0, 1}, {0.2f, 0.85f}, {0.4f, 1}}))
            .AddEvent(0.2f, "down")
            .AddEvent(0.58f, "end");
        return tap;
    }();
    return clip;
}

}  // namespace BoardClips

// Expects the table's objects to be filled already, as they are used without checks. The returned
// struct holds plain pointers to objects that belong to the scene tree.
BoardObjects BuildBoard(Table& table) {
    TableObjects& objects = table.objects;
    GameObject* root = objects.root;
    BoardObjects built;

    auto* board = root->AddComponent<CardBoard>();
    board->Exchange = objects.exchange;
    board->foundationDeck = objects.foundationDeck;
    board->CardRoot = objects.cardRoot;
    board->CardTemplate = CardTemplate();
    board->Starter = objects.starter;
    board->starterTableau = objects.stock;
    board->FlipsTableau = objects.waste;
    WireStockTap(objects.stockAndWaste, board);
    built.board = board;

    built.autoHint = BuildAutoHint(root);
    built.hand = BuildHand(root);
    built.hintHelper = BuildHintPlayer(root, built.hand);
    built.magicWand = BuildMagicWand(root);
    built.magicWand->Waste = objects.waste;
    board->WandView = built.magicWand;
    built.autoCollect = BuildAutoCollectButton(root, board);
    board->AutoCollectButton = built.autoCollect->gameObject();
    // A 10 by 10 marker without a picture, 270 left of the bottom centre and half a menu bar up.
    // The board and the returned struct share this one object, so moving it through either moves
    // it for both.
    built.magicHand = Placed(root, "MagicHand", BottomCentre, WandButton, {10, 10});
    board->MagicHand = built.magicHand;
    return built;
}
