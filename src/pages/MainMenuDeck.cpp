/*
 * Connects the menu bar's buttons with the player's prop counts, the board and the event bus. A
 * click passes the propEnable gate, then opens a page or uses a prop; a prop with none left leads
 * to the offer instead. Hint and undo are paid for at the click and block further clicks for a
 * fixed time. A wand takes a longer way: ConsumeMagic posts MAGICWAND_SHOW, and the count drops
 * only when MAGICWAND_DRAW arrives with the moves. Counts live in the game record, so a change
 * there is followed by ShowCount and SaveGame.
 */
#include "pages/MainMenuDeck.h"

#include <any>
#include <string>
#include <vector>

#include "board/ActionRecord.h"
#include "board/CardBoard.h"
#include "board/MagicWandView.h"
#include "data/DataManager.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Log.h"
#include "engine/time/MainThread.h"
#include "engine/time/TweenShortcuts.h"
#include "flow/PopupManager.h"
#include "pages/MagicWandNotice.h"
#include "platform/MonoUtils.h"
#include "platform/TarnADManager.h"
#include "table/AudioManager.h"

namespace {

GamePersister& Game() { return *DataManager::Instance().GamePersister; }

void SaveGame() { DataManager::Instance().Save(DataManager::GameTag); }

// Undo leaves the switch and shares the final return, so a value outside the three props would
// also read the undo count.
int CountOf(PropType type) {
    switch (type) {
        case PropType::MagicWand: return Game().MagicCount;
        case PropType::Hint: return Game().HintCount;
        case PropType::Undo: break;
    }
    return Game().UndoCount;
}

void LogConsume(const char* name) {
    if (PropAnalytics::PropsConsume) PropAnalytics::PropsConsume(Game().Stage, name, 1);
}

}  // namespace

void MainMenuDeck::SetUndoEnable(bool value) {
    _undoEnable = value;
    if (PropItem* undo = Item(PropType::Undo)) undo->SetEnable(value);
}

void MainMenuDeck::HandleUndoState(bool enable) { SetUndoEnable(enable); }

void MainMenuDeck::Awake() {
    UBus::Get().Listen(*this, [this](const UBusEvent& evt) { HandleEvent(evt); });
}

void MainMenuDeck::Start() {
    // Nothing can be taken back and no click is taken at the start; PROPDECK_ENABLE later opens
    // the bar.
    SetUndoEnable(false);
    propEnable = false;
    // Published as the target that collected wands fly to in PropCollected.
    if (PropItem* wand = Item(PropType::MagicWand)) MonoUtils::MagicWind = wand->transform();
    if (ActionRecord* record = ActionRecord::Instance()) {
        // The record keeps this callback, so it holds a handle and does nothing once the bar is
        // gone.
        engine::Handle<MainMenuDeck> self(this);
        record->StackChange = [self](bool enable) {
            if (MainMenuDeck* deck = self.Get()) deck->HandleUndoState(enable);
        };
    }
    for (PropType type : {PropType::MagicWand, PropType::Hint, PropType::Undo}) ShowCount(type);
    // Below four won deals the wand waits for its guide (MAGICWAND_GUIDE).
    if (PropItem* wand = Item(PropType::MagicWand)) wand->SetEnable(Game().Stage > 3);
}

void MainMenuDeck::ShowCount(PropType type) {
    if (PropItem* item = Item(type)) item->SetAmount(CountOf(type));
}

void MainMenuDeck::OnClick(std::string_view evt) {
    // One gate for all six buttons: while a prop plays or the bar is put away, a click has no
    // effect and makes no sound.
    if (!propEnable) return;
    AudioManager::Instance()->PlayNewSound("mouse_click");
    if (evt == "Setting") {
        popupManager->PopUp(PopupWidget::SETTING_PAGE, false);
    } else if (evt == "Theme") {
        popupManager->PopUp(PopupWidget::Theme, true);
    } else if (evt == "Play") {
        popupManager->PopUp(PopupWidget::NEWGAME_MENU, true);
    } else if (evt == "MagicWand") {
        ClickMagicWand();
    } else if (evt == "Hint") {
        UseHint();
    } else if (evt == "Undo") {
        UseUndo();
    }
}

void MainMenuDeck::ClickMagicWand() {
    PropItem* wand = Item(PropType::MagicWand);
    if (wand && !wand->Enable()) return;
    // The count drops only when a wand is cast (MAGICWAND_DRAW).
    if (Game().MagicCount <= 0)
        OfferProp(PropType::MagicWand);
    else
        ConsumeMagic();
}

// The count is lowered and drawn before the board acts, and saved last. With 1 hint left, this
// click shows 0 and still gives the hint; the next one opens the offer.
void MainMenuDeck::UseHint() {
    if (Game().HintCount <= 0) return OfferProp(PropType::Hint);
    --Game().HintCount;
    ShowCount(PropType::Hint);
    LogConsume("hint");
    // Paid for whether or not the board finds a move to show.
    if (CardBoard) CardBoard->Hint();
    PauseClicks(HintPause);
    SaveGame();
}

void MainMenuDeck::UseUndo() {
    // Checked before the count, so a player with no undos left gets no offer while there is no
    // move to take back.
    if (!_undoEnable) return;
    if (Game().UndoCount <= 0) return OfferProp(PropType::Undo);
    --Game().UndoCount;
    ShowCount(PropType::Undo);
    LogConsume("undo");
    if (ActionRecord* record = ActionRecord::Instance()) record->Undo();
    PauseClicks(UndoPause);
    SaveGame();
}

void MainMenuDeck::OfferProp(PropType type) {
    engine::GameObject* page = popupManager->PopUp(PopupWidget::MagicWandNotice, true);
    if (!page) return;
    // Must follow PopUp: the notice's OnEnable sets itself up for the wand, and this call replaces
    // that with the prop asked for. The 0 selects the ad offer. The search passes true and may
    // still find no notice, in which case the page stays as it opened.
    if (auto* notice = page->GetComponentInChildren<MagicWandNotice>(true)) notice->SetValue(type, 0);
}

void MainMenuDeck::PauseClicks(float seconds) {
    propEnable = false;
    // Passing this as the last argument ties the delayed call to the bar, whose member it writes.
    engine::MainThread::Get().Post([this] { propEnable = true; }, seconds, this);
}

// Reached by a click on the wand and by MAGIC_WAND_USE from the notice, which does not pass the
// click gate. Clicks stay off until something such as MAGICWAND_HIDE turns them on again.
void MainMenuDeck::ConsumeMagic() {
    propEnable = false;
    UBus::Post(UBusEventType::MAGICWAND_SHOW);
}

void MainMenuDeck::CastWand(const UBusEvent& evt) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so a wrong event is logged and costs no wand.
    const auto* moves = std::any_cast<std::vector<MoveAction>>(&evt.data);
    if (!moves) {
        engine::Log::Error("MAGICWAND_DRAW carries no list of moves");
        return;
    }
    if (PropItem* wand = Item(PropType::MagicWand); wand && MagicWand)
        MagicWand->Show(wand->transform()->position(), *moves);
    --Game().MagicCount;
    ShowCount(PropType::MagicWand);
    LogConsume("magic");
    SaveGame();
}

void MainMenuDeck::HandleEvent(const UBusEvent& evt) {
    switch (evt.type) {
        case UBusEventType::MAGIC_WAND_USE: ConsumeMagic(); break;
        // The three update events mean that the count in the record has already changed; here it
        // is only drawn and saved, never added to.
        case UBusEventType::UPDATE_MAGICWAND_AMOUNT:
            ShowCount(PropType::MagicWand);
            SaveGame();
            break;
        case UBusEventType::UPDATE_HINT_AMOUNT:
            ShowCount(PropType::Hint);
            SaveGame();
            break;
        case UBusEventType::UPDATE_UNDO_AMOUNT:
            ShowCount(PropType::Undo);
            SaveGame();
            break;
        case UBusEventType::MAGICWAND_DRAW: CastWand(evt); break;
        case UBusEventType::MAGICWAND_GUIDE:
            if (PropItem* wand = Item(PropType::MagicWand)) wand->SetEnable(true);
            break;
        case UBusEventType::MAGICWAND_HIDE: propEnable = true; break;
        case UBusEventType::PROPDECK_ENABLE:
            propEnable = true;
            ShowPanel();
            break;
        case UBusEventType::PROPDECK_DISABLE:
            HidePanel();
            propEnable = false;
            break;
        default: break;
    }
}

// In view the bar stands on the bottom of its safe panel, clear of a home bar, and on the ad
// banner, which would otherwise cover the buttons' labels.
void MainMenuDeck::ShowPanel() {
    // Both heights add up: with a banner of 50 the bar rests at 60 + 50 = 110. The banner height
    // is read at each call, so a later change shows only at the next ShowPanel.
    SlideTo(ShownY + TarnADManager::Instance()->BannerHeight());
}
void MainMenuDeck::HidePanel() { SlideTo(HiddenY); }

void MainMenuDeck::SlideTo(float y) { engine::DOAnchorPos(transform(), {0, y}, SlideTime)->SetOwner(this); }
