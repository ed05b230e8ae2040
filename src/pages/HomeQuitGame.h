#pragma once
// The pause menu the back control opens during a deal: a new deal, the same deal again, or home.
#include <string>

#include "engine/core/Text.h"
#include "flow/PopUpPage.h"

class HomeQuitGame : public PopUpPage {
public:
    static constexpr const char* CopiedText = "Copied to the clipboard";

    // The deal's code, which a tap on it ("copy") copies to the clipboard to share or replay it.
    engine::Text* DealCode = nullptr;
    engine::Text* CopyNote = nullptr;

    void OnEnable() override;
    // "newgame", "replay", "home", "stats" post their game-flow event and close the page; "copy"
    // copies the deal's code and leaves the page open.
    void OnClick(const std::string& evt);
    void Hide(bool animation) override;
};
