#pragma once
// The new-game menu over the table: a daily, winnable or random deal, or the current deal again.
// It stores the kind of deal and reports confirm, cancel or close; the game flow deals.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/TextField.h"
#include "flow/PopUpPage.h"

class NewGamePage : public PopUpPage {
public:
    static constexpr const char* CodePlaceholder = "Play a deal by code";
    // Where a code is typed or pasted, and the line naming why a code was refused.
    engine::TextField* CodeField = nullptr;
    engine::Text* CodeMessage = nullptr;

    NewGamePage();

    engine::RectTransform* ExpProccess = nullptr;
    engine::RectTransform* Menu = nullptr;
    engine::Vec2 ExpStart;
    engine::Vec2 ExpEnd;
    engine::Vec2 MenuStart;
    engine::Vec2 MenuEnd;

    // "Daily", "Random", "Winning", "Replay"; any other name only clicks.
    // "Code" deals the code in the field, or names its fault and stays open.
    void OnMenuClick(const std::string& evt);
    // Slides the experience strip and the menu in; onComplete is not called.
    void Show(bool animation, std::function<void()> onComplete = {}) override;
    // Slides them out and deactivates the page when the menu is out; without animation at once.
    void Hide(bool animation) override;

private:
    void PlayCode();
    // A show during a hide (or the reverse) must not be undone by the other's end.
    void StopSlides();
    [[nodiscard]] engine::Vec2 MenuRest() const;
};
