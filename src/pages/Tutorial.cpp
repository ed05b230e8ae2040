#include "pages/Tutorial.h"

#include <utility>

#include "board/CardBoard.h"
#include "data/DataManager.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/time/MainThread.h"
#include "engine/time/TweenShortcuts.h"
#include "platform/MonoUtils.h"
#include "table/AudioManager.h"
#include "table/CardView.h"
#include "table/FlipsTableau.h"
#include "table/StarterTableau.h"

namespace {

constexpr float FadeInTime = 0.15f;
constexpr float OpenTime = 0.2f;
constexpr float ShutTime = 0.15f;
constexpr float ShutPause = 0.1f;
constexpr float FadeOutTime = 0.18f;
constexpr float WelcomePause = 0.6f;
constexpr float LiftDelay = 0.21f;
constexpr float LateLiftDelay = 0.2f;
constexpr float HandAbove = 0.4f;

engine::CanvasGroup* GroupOf(engine::GameObject* object) {
    auto* group = object->GetComponent<engine::CanvasGroup>();
    return group ? group : object->AddComponent<engine::CanvasGroup>();
}

}  // namespace

void Tutorial::Show(Step start) {
    _isShowing = true;
    Content->SetActive(true);
    Info->text.clear();
    engine::KillAll(Content->transform());
    engine::DOFade(GroupOf(Content), 1, FadeInTime)
        ->SetEase(engine::Ease::OutQuart)
        ->SetOwner(this)
        ->OnComplete([this, start] { Render(start); });
}

void Tutorial::Render(Step at) {
    ConcealHand();
    step = at;
    const unsigned serial = ++serial_;
    engine::KillAll(InfoPanel);
    engine::DOScale(InfoPanel, engine::Vec3{1, 1, 1}, OpenTime)->SetOwner(this)->OnComplete([this, serial] {
        if (serial == serial_) RunStep();
    });
}

void Tutorial::Next() {
    if (!_isShowing) return;
    Info->text.clear();
    step = static_cast<Step>(static_cast<int>(step) + 1);
    AudioManager::Instance()->PlayNewSound("buttonShut");
    ConcealHand();
    // A move made during this transition supersedes it: only the latest one renders.
    const unsigned serial = ++serial_;
    engine::KillAll(InfoPanel);
    engine::DOScale(InfoPanel, engine::Vec3{1, 0, 1}, ShutTime)
        ->SetEase(engine::Ease::OutQuart)
        ->SetOwner(this)
        ->OnComplete([this, serial] {
            engine::MainThread::Get().Post(
                [this, serial] {
                    if (serial == serial_) Render(step);
                },
                ShutPause, this);
        });
}

void Tutorial::HideHand() {
    if (Hand) Hand->SetActive(false);
}

void Tutorial::ConcealHand() {
    handPlaced_ = false;
    HideHand();
}

void Tutorial::ShowHand() {
    if (_isShowing && handPlaced_ && Hand) Hand->SetActive(true);
}

void Tutorial::HideInfoPanel() {
    _isShowing = false;
    ++serial_;
    DataManager::Instance().GamePersister->Tutorial = true;
    engine::KillAll(InfoPanel);
    engine::KillAll(Content->transform());
    engine::DOScale(InfoPanel, engine::Vec3{1, 0, 1}, ShutTime)->SetOwner(this);
    Info->text.clear();
    engine::DOFade(GroupOf(Content), 0, FadeOutTime)->SetOwner(this)->OnComplete([this] { Content->SetActive(false); });
}

void Tutorial::Type(std::function<void()> onTyped) {
    const std::string& text = infos.at(static_cast<std::size_t>(step));
    // Every instruction takes one second to appear, whatever its length.
    textTypeWriter->Play(text, static_cast<float>(engine::Typewriter::VisibleLength(text)), std::move(onTyped));
}

void Tutorial::Later(float seconds, std::function<void()> action) {
    const unsigned serial = serial_;
    engine::MainThread::Get().Post(
        [this, serial, action = std::move(action)] {
            if (_isShowing && serial == serial_) action();
        },
        seconds, this);
}

void Tutorial::Lift(int column, bool floatUp) const { CardBord->SetTableuTutorial(column, floatUp); }
void Tutorial::LiftFoundation(int pile, bool floatUp) const { CardBord->SetFoundationTutorial(pile, floatUp); }
void Tutorial::LiftStock(bool floatUp) const { CardBord->StarterTableau()->SetTutorial(floatUp, false); }
void Tutorial::LiftWaste(bool floatUp) const { CardBord->FlipsTableau->SetTutorial(floatUp, true); }

void Tutorial::PointAt(engine::Vec3 world, float above) {
    Hand->SetActive(true);
    Hand->transform()->SetPosition({world.x, world.y + above, world.z});
    handPlaced_ = true;
}

void Tutorial::PointAtColumn(int column, float above) {
    // A column the player has emptied in an unexpected way gets no hand.
    const std::vector<CardView*> open = CardBord->GetTableuOpenCards(column);
    if (!open.empty()) PointAt(open.front()->transform()->position(), above);
}

void Tutorial::RaiseAutoMove(bool raise) {
    if (!AutoMove) return;
    auto* order = AutoMove->gameObject()->GetComponent<engine::Canvas>();
    if (!order) order = AutoMove->gameObject()->AddComponent<engine::Canvas>();
    order->overrideSorting = raise;
    if (raise) order->sortingOrder = ++MonoUtils::CanvasSortingLayerId;
}

void Tutorial::RunStep() {
    if (step <= Step::Four)
        RunEarlySteps();
    else
        RunLateSteps();
}

void Tutorial::RunEarlySteps() {
    switch (step) {
        case Step::Welcome: Type([this] { Later(WelcomePause, [this] { Next(); }); }); break;
        case Step::One:
            Type();
            Lift(2, true);
            Lift(4, true);
            PointAtColumn(4);
            break;
        case Step::Two:
            Type();
            Later(LiftDelay, [this] {
                Lift(2, true);
                Lift(4, true);
                PointAtColumn(4);
            });
            break;
        case Step::Three:
            Type();
            Later(LiftDelay, [this] {
                Lift(2, false);
                LiftFoundation(3, true);
                Lift(4, true);
                PointAtColumn(4);
            });
            break;
        case Step::Four:
            Type();
            LiftFoundation(3, false);
            Later(LiftDelay, [this] {
                Lift(4, true);
                Lift(2, true);
                PointAtColumn(2, HandAbove);
            });
            break;
        default: break;
    }
}

void Tutorial::RunLateSteps() {
    switch (step) {
        case Step::Five:
            Type();
            Later(LiftDelay, [this] {
                Lift(4, false);
                LiftFoundation(3, true);
                Lift(2, true);
                PointAtColumn(2);
            });
            break;
        case Step::Six:
            Type();
            Later(LiftDelay, [this] {
                LiftFoundation(3, false);
                Lift(2, false);
                LiftStock(true);
                PointAt(CardBord->StarterTableau()->transform()->position());
            });
            break;
        case Step::Seven:
            Type();
            LiftStock(false);
            Later(LiftDelay, [this] {
                Lift(2, false);
                Lift(4, true);
                LiftWaste(true);
                PointAt(CardBord->FlipsTableau->transform()->position());
            });
            break;
        case Step::Eight:
            Type();
            LiftWaste(false);
            Later(LateLiftDelay, [this] {
                Lift(4, true);
                Lift(6, true);
                PointAtColumn(6, HandAbove);
            });
            break;
        case Step::Nine:
            RaiseAutoMove(true);
            Type();
            Later(LateLiftDelay, [this] {
                Lift(4, false);
                Lift(6, false);
                if (AutoMove) PointAt(AutoMove->position());
            });
            break;
        case Step::Ten:
            RaiseAutoMove(false);
            HideInfoPanel();
            break;
        default: break;
    }
}
