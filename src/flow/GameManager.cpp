/*
 * Steers the game between home page, table and result page by reacting to three sources: direct
 * calls, bus events and the popup manager's close, checked and cancel callbacks. Each way of
 * starting a deal hands it to the card board and hides the result page, and all but Replay also
 * redraw the desk and card effect. A deal being replaced has to be booked before the board
 * receives the next one, because the booking reads the board's current state. The atlases in use
 * are tracked by name in three strings, and every change to them goes through SwapRequired.
 */
#include "flow/GameManager.h"

#include <cstddef>

#include "board/CardBoard.h"
#include "board/DealKeeper.h"
#include "data/CardDatabase.h"
#include "data/CurrentDealStore.h"
#include "data/DataManager.h"
#include "deal/DailyDeal.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/io/Log.h"
#include "engine/io/Sprites.h"
#include "engine/time/MainThread.h"
#include "flow/PopUpPage.h"
#include "flow/PopupManager.h"
#include "platform/MonoUtils.h"
#include "platform/TarnADManager.h"
#include "table/AudioManager.h"
#include "table/EffectManager.h"
#include "table/WinEffectManager.h"

namespace {

GamePersister& Game() { return *DataManager::Instance().GamePersister; }
const ThemePersister& Theme() { return *DataManager::Instance().Theme; }

void PlayClick() { AudioManager::Instance()->PlayNewSound("mouse_click"); }

}  // namespace

void GameManager::Awake() {
    UBus::Get().Listen(*this, [this](const UBusEvent& evt) { HandleUBusEvent(evt); });
    MonoUtils::RoutineHost = this;
}

// setUp_ is set before anything else, so the popup listeners are added once however many callers
// ask for it.
void GameManager::Setup() {
    if (setUp_) return;
    setUp_ = true;
    if (popupMananger) {
        // The manager may outlive this component, and its lists cannot drop one listener.
        const engine::Handle<GameManager> self(this);
        popupMananger->OnClose.AddListener([self](PopupWidget widget, engine::GameObject* page) {
            if (GameManager* manager = self.Get()) manager->HandleClose(widget, page);
        });
        popupMananger->OnCanle.AddListener([self](PopupWidget widget, engine::GameObject* page) {
            if (GameManager* manager = self.Get()) manager->HandleCancle(widget, page);
        });
        popupMananger->OnChecked.AddListener([self](PopupWidget widget, engine::GameObject* page) {
            if (GameManager* manager = self.Get()) manager->HandleChecked(widget, page);
        });
    }
    DrawDesk();
    RequireCardFaces();
    SwapRequired(requiredBacks_, CardBackAtlas);
}

void GameManager::Update(float) {
    // The time a deal pays for is the time the player had the table in front of them.
    const bool covered = TableCovered();
    // Acts only when the covered state changes, so the banner gets one pause and one continue per
    // covering. With no board or banner, clockHeld_ stays as it was and the change is picked up on
    // a later frame.
    if (covered == clockHeld_ || !cardBoard || !cardBoard->topBanner) return;
    clockHeld_ = covered;
    if (covered)
        cardBoard->topBanner->PauseTimer();
    else
        cardBoard->topBanner->ContinueTimer();
}

bool GameManager::TableCovered() const {
    return (popupMananger && popupMananger->IsPopup()) || TarnADManager::Instance()->IsShowingAd();
}

// Changes only the group's opacity and the flag OnBack reads; the board and its deal are not
// touched.
void GameManager::ShowTable(bool shown) {
    tableShown_ = shown;
    if (CardContent) CardContent->alpha = shown ? 1 : 0;
}

void GameManager::OnEnable() {
    // The first activation comes with the component, before the template has filled the fields;
    // Setup draws then.
    if (setUp_) DrawDesk();
}

// An empty name makes SwapRequired release what is held and load nothing, so each atlas required
// here is given back.
void GameManager::OnDestroy() {
    RequireDesk({});
    SwapRequired(requiredFaces_, {});
    SwapRequired(requiredBacks_, {});
}

void GameManager::StartGame() {
    TarnADManager::Instance()->ShowBanner();
    ShowTable(true);
    if (ResumeKeptDeal()) return;
    StartGame(Game().GameType);
}

// Refuses while a deal is in play, so a kept record cannot replace what is on the table. On false
// the caller goes on to start a deal of its own.
bool GameManager::ResumeKeptDeal() {
    if (!cardBoard || cardBoard->DealInPlay()) return false;
    const auto kept = CurrentDealStore::Load();
    if (!kept) return false;
    cardBoard->Resume(*kept);
    Render();
    HideResultPage();
    return true;
}

// Must run while the outgoing deal is still on the board, since both the layered flag and
// ReallyStarted are read from it. A daily or coded deal returns early and leaves the layers alone.
// With no board the call is still made, with the started argument false.
void GameManager::BookAbandonedDeal() {
    if (cardBoard && !cardBoard->deal.layered) return;
    CardDatabase::Instance().DecideQLayer(false, cardBoard && cardBoard->ReallyStarted(), false);
}

void GameManager::StartDailyDeal() {
    // The date is read once, so the deal looked up and the date stored with it agree even if
    // midnight passes in between.
    const std::string date = DailyDeal::Today();
    const ConfCardData& daily = DailyDeal::ForDate(date);
    if (cardBoard) cardBoard->StartGivenDeal({daily.ID, GameType::DailyChallenge, daily.CardArray, date, false});
    Render();
    HideResultPage();
}

void GameManager::StartDealByCode(const std::string& code) {
    // Comes before StartGivenDeal, which puts another deal in the place of the one being booked.
    BookAbandonedDeal();
    if (cardBoard) cardBoard->StartGivenDeal({0, GameType::Winning, code, {}, false});
    Render();
    HideResultPage();
}

void GameManager::OpenDealByCode(const std::string& code) {
    if (popupMananger && popupMananger->WidgetPopUp(PopupWidget::HOME_PAGE))
        popupMananger->PopHide(PopupWidget::HOME_PAGE, false);
    TarnADManager::Instance()->ShowBanner();
    ShowTable(true);
    // A lesson left midway books nothing, and its overlay must not stay over the code's deal.
    const auto kept = CurrentDealStore::Load();
    // A negative tutorialStep marks an ordinary deal. Resuming it puts it on the board, where the
    // booking inside StartDealByCode can find it.
    if (kept && kept->tutorialStep < 0) ResumeKeptDeal();
    StartDealByCode(code);
}

void GameManager::KeepDeal() {
    if (dealKeeper) dealKeeper->KeepNow();
}

void GameManager::StartGame(GameType gameType) {
    if (cardBoard) cardBoard->StartGame(gameType, true);
    Render();
    // The guide opens 0.9 seconds after the start, through the main thread queue, and only when
    // the persisted stage equals 2.
    if (Game().Stage == MagicWandGuideStage && popupMananger) {
        engine::MainThread::Get().Post(
            [this] { popupMananger->PopUp(PopupWidget::MagicWandGuide, true); }, MagicWandGuideDelay, this);
    }
    HideResultPage();
}

void GameManager::ShowHomePage() {
    TarnADManager::Instance()->HideBanner();
    ShowTable(false);
    if (popupMananger) popupMananger->PopUp(PopupWidget::HOME_PAGE, true);
    if (cardBoard) cardBoard->Clear();
}

void GameManager::OnBack() {
    // The ad has its own close control, and the pages under it are out of reach.
    if (!popupMananger || TarnADManager::Instance()->IsShowingAd()) return;
    // The front page takes the back action whatever its OnBack returns, so a page with nothing to
    // press still keeps the pause page from opening over it.
    if (PopUpPage* top = popupMananger->TopPage()) {
        top->OnBack();
        return;
    }
    // A won deal offers nothing to pause: its replay would undo the win streak. The lesson's
    // table is left only by winning it.
    if (tableShown_ && cardBoard && !cardBoard->IsDealOver() && !cardBoard->TutorialShowing())
        popupMananger->PopUp(PopupWidget::PauseGame, true);
}

void GameManager::OnApplicationQuit() {
    KeepDeal();
    DataManager::Instance().SaveAll();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) OnApplicationQuit();
}

// A layered deal is booked and then started through StartGame with false, where an ordinary start
// passes true. Render is not called: desk and effect depend on the theme alone, not on the deal.
void GameManager::Replay(bool replay) {
    HideResultPage();
    if (replay) BookAbandonedDeal();
    // A deal outside the layers replays its own cards and leaves the layers' walk where it is.
    if (cardBoard && replay && !cardBoard->deal.layered)
        cardBoard->StartGivenDeal(cardBoard->deal);
    else if (cardBoard)
        cardBoard->StartGame(Game().GameType, !replay);
}

void GameManager::Render() {
    DrawDesk();
    ShowCardEffect();
}

void GameManager::DrawDesk() {
    if (!DeskBack) return;
    const CardDesk desk = Theme().CardDesk;
    const auto index = static_cast<std::size_t>(desk);
    if (index >= DeskAtlass.size()) {
        engine::Log::Error("GameManager: no desk atlas for " + std::string(CardDeskNames.at(index)));
        return;
    }
    // The sprite path is the atlas name, a slash and the desk's own name, both picked by the same
    // index.
    const std::string sprite = DeskAtlass[index] + "/" + std::string(CardDeskNames[index]);
    // The scene's colour is the desk without a picture; a picture is drawn as it is.
    if (!plainDesk_) plainDesk_ = DeskBack->color;
    // Checked before RequireDesk, so when the picture cannot be found the atlas held until now
    // stays held, and the desk falls back to its plain colour.
    if (!engine::Sprites::Get().TryFind(sprite)) {
        engine::Log::Warn("GameManager: the desk sprite " + sprite + " is missing");
        DeskBack->sprite.clear();
        DeskBack->color = *plainDesk_;
        return;
    }
    RequireDesk(DeskAtlass[index]);
    DeskBack->sprite = sprite;
    DeskBack->color = engine::Color::White();
}

void GameManager::ShowCardEffect() {
    if (EffectManager* effects = EffectManager::Instance()) effects->Show(Theme().CardEffect, false);
}

void GameManager::RequireDesk(const std::string& atlas) { SwapRequired(requiredDesk_, atlas); }

void GameManager::RequireCardFaces() {
    const auto index = static_cast<std::size_t>(Theme().PokeType);
    // A value outside the name table yields an empty name, which releases the old faces and
    // requires none.
    SwapRequired(requiredFaces_, index < PokeTypeNames.size() ? std::string(PokeTypeNames[index]) : std::string());
}

// Keeps one Require matched by one Release per held name. Going from empty to "card_back" only
// requires it; going back to empty only releases it. The early return matters because every Render
// comes through here, and repeating the same desk must not add another Require.
void GameManager::SwapRequired(std::string& held, const std::string& atlas) {
    if (atlas == held) return;
    if (!held.empty()) engine::Sprites::Get().Release(held);
    held = atlas;
    if (!atlas.empty()) engine::Sprites::Get().Require(atlas);
}

void GameManager::HandleUBusEvent(const UBusEvent& evt) {
    auto& queue = engine::MainThread::Get();
    switch (evt.type) {
        // A desk refresh also checks the card faces, which costs nothing when their atlas name has
        // not changed.
        case UBusEventType::DESK_REFRESH:
            DrawDesk();
            RequireCardFaces();
            break;
        case UBusEventType::CARD_FRONT_REFRESH: RequireCardFaces(); break;
        case UBusEventType::EFFECT_REFRESH: ShowCardEffect(); break;
        // The deal changes on the next frame, never inside the post that asked for it.
        case UBusEventType::REPLAY: queue.Post([this] { Replay(true); }, this); break;
        case UBusEventType::NEW_GAME: queue.Post([this] { StartGame(); }, this); break;
        case UBusEventType::RETURN_HOME: queue.Post([this] { ShowHomePage(); }, this); break;
        case UBusEventType::SHOW_THEME:
            if (popupMananger) popupMananger->PopUp(PopupWidget::Theme, true);
            break;
        case UBusEventType::SHOW_STATS:
            if (popupMananger) popupMananger->PopUp(PopupWidget::STATS_PAGE, true);
            break;
        case UBusEventType::SHOW_SETTING:
            if (popupMananger) popupMananger->PopUp(PopupWidget::SETTING_PAGE, true);
            break;
        case UBusEventType::Roulette_Show:
            if (popupMananger) popupMananger->PopUp(PopupWidget::Roulette_PAGE, true);
            break;
        default: break;
    }
}

void GameManager::HandleClose(PopupWidget widget, engine::GameObject*) {
    switch (widget) {
        // Closing the win page leads to the celebration, whose end opens the result page. Closing
        // that goes home; its checked button starts another deal.
        case PopupWidget::WIN_PAGE: PlayCelebration(); break;
        case PopupWidget::CHESS_RESULT:
            PlayClick();
            ShowHomePage();
            break;
        case PopupWidget::MagicWandGuide: UBus::Post(UBusEventType::MAGICWAND_GUIDE); break;
        default: break;
    }
}

void GameManager::HandleChecked(PopupWidget widget, engine::GameObject*) {
    switch (widget) {
        case PopupWidget::CHESS_RESULT:
            PlayClick();
            // The celebration's end made the table transparent, so it has to be shown again before
            // the new deal.
            ShowTable(true);
            StartGame(GameType::Winning);
            break;
        case PopupWidget::NEWGAME_MENU:
            // Booked before either branch, as both replace the deal. The persisted game type
            // decides whether the day's deal or a winning one follows.
            BookAbandonedDeal();
            if (Game().GameType == GameType::DailyChallenge)
                StartDailyDeal();
            else
                StartGame(GameType::Winning);
            break;
        default: break;
    }
}

void GameManager::HandleCancle(PopupWidget widget, engine::GameObject*) {
    // On this menu the cancel control is a choice of its own: it starts a random deal.
    if (widget == PopupWidget::NEWGAME_MENU) StartGame(GameType::Random);
}

void GameManager::PlayCelebration() {
    // Used both as the callback at the end of the effect and as a direct call when there is no
    // effect manager or board, so the result page opens either way.
    const auto openResult = [this] {
        if (WinEffectManager) WinEffectManager->Stop();
        // The celebration leaves the cards wherever its chain stopped; they would show around the
        // result page's edges. The next deal brings the table back.
        ShowTable(false);
        if (popupMananger) popupMananger->PopUp(PopupWidget::CHESS_RESULT, false);
    };
    if (!WinEffectManager || !cardBoard) {
        openResult();
        return;
    }
    WinEffectManager->Play(cardBoard->WinCards(), openResult);
}

// Asks first whether the page is up, so every start can call this without knowing where the player
// came from.
void GameManager::HideResultPage() {
    if (popupMananger && popupMananger->WidgetPopUp(PopupWidget::CHESS_RESULT))
        popupMananger->PopHide(PopupWidget::CHESS_RESULT, false);
}
