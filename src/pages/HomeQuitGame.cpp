#include "pages/HomeQuitGame.h"

#include "engine/core/GameObject.h"
#include "platform/UBus.h"

void HomeQuitGame::OnClick(const std::string& evt) {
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
