/*
 * Fills the pause menu with the code of the deal on the table and turns its buttons into bus
 * events, closing the page after each name but "copy".
 */
#include "pages/HomeQuitGame.h"

#include "board/CardBoard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Clipboard.h"
#include "platform/UBus.h"

namespace {

std::string CodeOnTable() {
    const auto* board = engine::Scene::Get().FindObjectOfType<CardBoard>(true);
    return board ? board->deal.code : std::string();
}

}  // namespace

void HomeQuitGame::OnEnable() {
    if (DealCode) DealCode->text = CodeOnTable();
    // Set again on each enabling, since a copy replaces this text with CopiedText.
    if (CopyNote) CopyNote->text = "Tap the code to copy it";
}

void HomeQuitGame::OnClick(const std::string& evt) {
    if (evt == "copy") {
        // Read from the board rather than the label, so copying works with no label bound.
        engine::Clipboard::SetText(CodeOnTable());
        if (CopyNote) CopyNote->text = CopiedText;
        return;
    }
    if (evt == "newgame")
        UBus::Post(UBusEventType::NEW_GAME);
    else if (evt == "replay")
        UBus::Post(UBusEventType::REPLAY);
    else if (evt == "home")
        UBus::Post(UBusEventType::RETURN_HOME);
    else if (evt == "stats")
        UBus::Post(UBusEventType::SHOW_STATS);
    OnCloseClick();
}

void HomeQuitGame::Hide(bool animation) { gameObject()->SetActive(false); }
