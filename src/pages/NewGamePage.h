#pragma once
// The new-game menu over the table: a daily, winnable or random deal, or the current deal again.
// It stores the kind of deal and reports confirm, cancel or close; the game flow deals.
#include <string>

#include "engine/core/Math.h"
#include "flow/PopUpPage.h"

class NewGamePage : public PopUpPage {
public:
    NewGamePage();

    engine::RectTransform* ExpProccess = nullptr;
    engine::RectTransform* Menu = nullptr;
    engine::Vec2 ExpStart;
    engine::Vec2 ExpEnd;
    engine::Vec2 MenuStart;
    engine::Vec2 MenuEnd;

    // "Daily", "Random", "Winning", "Replay"; any other name only clicks.
    void OnMenuClick(const std::string& evt);
    // Slides the experience strip and the menu in; onComplete is not called.
    void Show(bool animation, std::function<void()> onComplete = {}) override;
    // Slides them out and deactivates the page when the menu is out; without animation at once.
    void Hide(bool animation) override;

private:
    // A show during a hide (or the reverse) must not be undone by the other's end.
    void StopSlides();
};
