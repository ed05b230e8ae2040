#pragma once
// The pause menu the back control opens during a deal: a new deal, the same deal again, or home.
#include <string>

#include "flow/PopUpPage.h"

class HomeQuitGame : public PopUpPage {
public:
    // "newgame", "replay", "home" post their game-flow event; every name then closes the page.
    void OnClick(const std::string& evt);
    void Hide(bool animation) override;
};
