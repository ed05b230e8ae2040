/*
 * Slides the new-game menu in and out and turns its buttons into a choice of deal. Daily, Winning
 * and Random store the game type in the player's record before they report back through the page's
 * confirm or cancel call. Replay and a code leave the stored type alone: one posts an event, the
 * other goes straight to the game manager.
 */
#include "pages/NewGamePage.h"

#include "data/DataManager.h"
#include "deal/CardSerializer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/time/TweenShortcuts.h"
#include "flow/GameManager.h"
#include "platform/TarnADManager.h"
#include "platform/UBus.h"

namespace {
constexpr float BackdropTime = 0.18f;
constexpr float BackdropAlpha = 0.6f;
constexpr float SlideTime = 0.5f;

void SetGameType(GameType type) { DataManager::Instance().GamePersister->GameType = type; }
}  // namespace

NewGamePage::NewGamePage()
    : ExpStart(0, 220), ExpEnd(0, -250), MenuStart(0, -750), MenuEnd(0, 20) {
    ScaleAdaptor = true;
    targetScale = 1;
}

// Stopping a hide also drops its completion, which would otherwise deactivate a page that has just
// been shown again.
void NewGamePage::StopSlides() {
    killTweens();
    if (ExpProccess) engine::KillAll(ExpProccess);
    if (Menu) engine::KillAll(Menu);
}

void NewGamePage::Show(bool animation, std::function<void()> onComplete) {
    PlaySound("popup");
    gameObject()->SetActive(true);
    StopSlides();
    // Fades from whatever alpha the backdrop has now, so showing the page during a hide does not
    // make it jump; the strip and menu do restart from their outer positions.
    if (engine::Image* backdrop = Backdrop()) engine::DOFade(backdrop, BackdropAlpha, BackdropTime)->SetOwner(this);
    if (ExpProccess) {
        ExpProccess->SetAnchoredPosition(ExpStart);
        engine::DOAnchorPos(ExpProccess, ExpEnd, SlideTime)->SetEase(engine::Ease::OutBack)->SetOwner(this);
    }
    if (Menu) {
        Menu->SetAnchoredPosition(MenuStart);
        engine::DOAnchorPos(Menu, MenuRest(), SlideTime)->SetOwner(this);
    }
}

// The menu rests on the ad banner and above a home bar, which would otherwise cover its last
// row, the code field.
engine::Vec2 NewGamePage::MenuRest() const {
    // With a banner of 50 and a bottom inset of 30, the menu rests at 20 + 50 + 30 = 100.
    return MenuEnd + engine::Vec2{0, TarnADManager::Instance()->BannerHeight() + engine::Screen::safeArea().bottom};
}

void NewGamePage::Hide(bool animation) {
    StopSlides();
    if (!animation) {
        gameObject()->SetActive(false);
        return;
    }
    PlaySound("popup");
    if (engine::Image* backdrop = Backdrop()) engine::DOFade(backdrop, 0, BackdropTime)->SetOwner(this);
    if (ExpProccess)
        engine::DOAnchorPos(ExpProccess, ExpStart, SlideTime)->SetEase(engine::Ease::OutBack)->SetOwner(this);
    // The slide ends later, so the callback holds a handle to the page and checks that it still
    // exists.
    engine::Handle<engine::GameObject> page(gameObject());
    auto deactivate = [page] {
        if (engine::GameObject* live = page.Get()) live->SetActive(false);
    };
    // The menu's slide carries the deactivation, as it lasts longer than the backdrop's fade. With
    // no menu bound nothing would signal the end, so the page goes at once.
    if (Menu)
        engine::DOAnchorPos(Menu, MenuStart, SlideTime)->SetOwner(this)->OnComplete(deactivate);
    else
        deactivate();
}

void NewGamePage::OnMenuClick(const std::string& evt) {
    PlaySound("mouse_click");
    if (evt == "Daily") {
        // Stored before the confirm call, so whatever that call starts already finds the new type.
        SetGameType(GameType::DailyChallenge);
        OnCheckedClick();
    } else if (evt == "Winning") {
        SetGameType(GameType::Winning);
        OnCheckedClick();
    } else if (evt == "Random") {
        SetGameType(GameType::Random);
        OnCanledClick();
        Hide(true);
    } else if (evt == "Replay") {
        OnCloseClick();
        UBus::Post(UBusEventType::REPLAY);
    } else if (evt == "Code") {
        PlayCode();
    }
}

void NewGamePage::PlayCode() {
    // Copied out before the page closes, so the deal does not depend on the field any more.
    const std::string code = CodeField ? CodeField->text() : std::string();
    // A refusal holds the reason as text; the page then stays open for another try.
    if (const auto refusal = CardSerializer::CodeRefusal(code)) {
        if (CodeMessage) CodeMessage->text = *refusal;
        return;
    }
    // Clears an earlier refusal, which would otherwise still stand there at the next showing.
    if (CodeMessage) CodeMessage->text.clear();
    OnCloseClick();
    if (GameManager* manager = engine::Scene::Get().FindObjectOfType<GameManager>()) manager->StartDealByCode(code);
}
