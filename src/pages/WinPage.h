#pragma once
// The short banner that announces a won deal: how many players this deal's time beats. Each
// showing counts the win toward the roulette; the banner closes itself when its clip reports
// "finished", and what follows is the game flow's business.
#include "engine/core/Component.h"
#include "engine/core/Text.h"

class WinPage : public engine::Component {
public:
    static constexpr const char* BeatFormat = "You beat {0}% of players!";
    // The state of the banner's animator that plays its clip.
    static constexpr const char* ShowState = "WinShow";

    engine::Text* Tips = nullptr;

    // Hooks the relay of the banner's clip, which must be built below the page by now.
    void Awake() override;
    // Each showing.
    void OnEnable() override;

    // The share of players a deal won in `seconds` beats, in whole percent (1 .. 99).
    [[nodiscard]] static int BeatPercent(float seconds);
};
