/*
 * Builds the tutorial's objects and ties them to the card board. BuildTutorial makes the root with
 * its Tutorial component and a Content child that holds the overlay, text panel and hand, and
 * leaves Content switched off. Connect then gives the tutorial its board and fills the board's
 * tutorial hooks, through which the board asks about the lesson and moves it on. HandTap supplies
 * the finger's clip, and TutorialSection reports the current step.
 */
#include "scenes/TutorialTemplates.h"

#include <nlohmann/json.hpp>
#include <string>

#include "board/CardBoard.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/time/Animator.h"
#include "engine/time/Typewriter.h"
#include "pages/Tutorial.h"
#include "scenes/PopupTemplates.h"

using engine::GameObject;

namespace TutorialTemplates {
namespace {

constexpr engine::Color OverlayColor{0, 0, 0, 0.65f};
constexpr engine::Color InfoColor{0.25f, 0.2f, 0.15f, 1};

// Gives the object its own canvas, whose order replaces the one it would get from its place in the
// tree. So the hand, at 800, can be a child of Content, at 20, and still draw far above it.
void OrderAt(GameObject* object, int order) {
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

GameObject* Overlay(GameObject* content) {
    GameObject* overlay = content->AddChild("Overlay");
    overlay->transform()->StretchToParent();
    auto* image = overlay->AddComponent<engine::Image>();
    image->color = OverlayColor;
    // Touches go through to the table, where only the lesson's move is taken.
    image->raycastTarget = false;
    return overlay;
}

// Low on the screen, clear of the lesson's short columns and above the menu bar.
engine::RectTransform* InfoPanel(GameObject* content, Tutorial* tutorial) {
    GameObject* panel = content->AddChild("InfoPanel");
    engine::RectTransform* rect = panel->transform();
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetSizeDelta({960, 300});
    rect->SetAnchoredPosition({0, 430});
    // A vertical scale of 0 keeps the panel folded flat until it is scaled open.
    rect->SetLocalScale({1, 0, 1});
    auto* image = panel->AddComponent<engine::Image>();
    image->sprite = "CommonUI/panel_bg";
    image->raycastTarget = false;
    tutorial->Info = PopupTemplates::AddText(panel, "Info", "", 46, {880, 240});
    tutorial->Info->color = InfoColor;
    tutorial->textTypeWriter = tutorial->Info->gameObject()->AddComponent<engine::Typewriter>();
    return rect;
}

// The fingertip of the picture sits on the hand's pivot, which is what gets put on a target.
GameObject* Hand(GameObject* content) {
    GameObject* hand = content->AddChild("Hand");
    // The hand has no size and serves as a point; the picture's offset, 40 right and 55 down,
    // brings the fingertip onto it.
    hand->transform()->SetSizeDelta({0, 0});
    OrderAt(hand, HandSortingOrder);
    PopupTemplates::AddImage(hand, "Finger", "CommonUI/hint_hand", {130, 130}, {40, -55});
    auto* animator = hand->AddComponent<engine::Animator>();
    // The clip finds its target by the child name "Finger", so the two must change together.
    animator->AddState("HandTap", HandTap());
    hand->SetActive(false);
    return hand;
}

}  // namespace

Tutorial* BuildTutorial(GameObject* parent) {
    GameObject* root = engine::Scene::Get().Create("Tutorial", parent);
    root->transform()->StretchToParent();
    auto* tutorial = root->AddComponent<Tutorial>();
    GameObject* content = root->AddChild("Content");
    content->transform()->StretchToParent();
    OrderAt(content, OverlaySortingOrder);
    content->AddComponent<engine::CanvasGroup>()->alpha = 0;
    // Added first, so that it draws behind the panel that shares its canvas.
    Overlay(content);
    tutorial->InfoPanel = InfoPanel(content, tutorial);
    tutorial->Hand = Hand(content);
    tutorial->Content = content;
    content->SetActive(false);
    return tutorial;
}

void Connect(Tutorial& tutorial, CardBoard& board) {
    tutorial.CardBord = &board;
    // Looked up once, here, so the button must already be set on the board.
    if (board.AutoCollectButton) tutorial.AutoMove = board.AutoCollectButton->transform();
    // The hooks keep a handle and look the tutorial up on each call, so a board that outlives it
    // does not call a dead object.
    engine::Handle<Tutorial> handle(&tutorial);
    auto call = [handle](void (Tutorial::*method)()) {
        return [handle, method] {
            if (Tutorial* live = handle.Get()) (live->*method)();
        };
    };
    board.hooks.tutorial.IsShowing = [handle] {
        const Tutorial* live = handle.Get();
        return live && live->IsShowing();
    };
    board.hooks.tutorial.Next = call(&Tutorial::Next);
    board.hooks.tutorial.ShowHand = call(&Tutorial::ShowHand);
    board.hooks.tutorial.HideHand = call(&Tutorial::HideHand);
    board.hooks.tutorial.ShowWelcome = [handle] {
        if (Tutorial* live = handle.Get()) live->Show(Tutorial::Step::Welcome);
    };
    board.hooks.tutorial.CurrentStep = [handle] {
        const Tutorial* live = handle.Get();
        // -1 means that no step is being taught; real steps are passed as their enum number, which
        // ShowFrom casts back.
        return live && live->IsShowing() ? static_cast<int>(live->step) : -1;
    };
    board.hooks.tutorial.ShowFrom = [handle](int step) {
        if (Tutorial* live = handle.Get()) live->Show(static_cast<Tutorial::Step>(step));
    };
    board.hooks.tutorial.Allows = [handle](const Tableau* from, const Tableau* to) {
        const Tutorial* live = handle.Get();
        // With no tutorial left, moves are not restricted.
        return !live || live->Allows(from, to);
    };
}

std::shared_ptr<const engine::AnimationClip> HandTap() {
    static const auto clip = [] {
        using engine::AnimatedProperty;
        // The scale falls from 1 to 0.85 by 0.3 s, holds until 0.5 s and is back at 1 at 0.8 s; at
        // 0.15 s it is 0.925. Equal ends let the loop restart without a jump.
        const auto press = engine::AnimationCurve::Linear({{0, 1}, {0.3f, 0.85f}, {0.5f, 0.85f}, {HandTapLength, 1}});
        auto tap = std::make_shared<engine::AnimationClip>("HandTap", HandTapLength, true);
        tap->AddCurve("Finger", AnimatedProperty::ScaleX, press).AddCurve("Finger", AnimatedProperty::ScaleY, press);
        return tap;
    }();
    return clip;
}

nlohmann::json TutorialSection() {
    const Tutorial* tutorial = Tutorial::Instance();
    if (!tutorial || !tutorial->IsShowing()) return nullptr;
    // The step's number is the index, so StepNames must keep the order of the enum.
    return std::string(Tutorial::StepNames[static_cast<std::size_t>(tutorial->step)]);
}

}  // namespace TutorialTemplates
