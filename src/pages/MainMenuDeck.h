#pragma once
// The menu bar at the foot of the table: "Play", "Theme" and "Setting", and the three counted
// props (magic wand, hint, undo) whose counts belong to the player's game record. It slides in
// once a deal is laid out, out while the auto-collect is on offer, and hears the rest of the game
// through the event bus.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "pages/PropItem.h"
#include "platform/UBus.h"

class CardBoard;
class CardDeck;
class MagicWandView;
class PopupManager;

class MainMenuDeck : public engine::Component {
public:
    // Anchored positions of the bar in view (above the safe area's bottom inset and the ad
    // banner) and slid away, and the time the slide takes.
    static constexpr float ShownY = 60;
    static constexpr float HiddenY = -220;
    static constexpr float SlideTime = 0.3f;
    // How long a hint and an undo keep the bar from taking clicks.
    static constexpr float HintPause = 1.2f;
    static constexpr float UndoPause = 1.0f;

    PopupManager* popupManager = nullptr;
    ::CardBoard* CardBoard = nullptr;
    // Part of the layout; the bar's logic does not use it.
    ::CardDeck* CardDeck = nullptr;
    MagicWandView* MagicWand = nullptr;
    // By position: 0 the magic wand, 1 the hint, 2 the undo.
    std::array<PropItem*, 3> PropItems{};
    // Whether a move can be taken back now.
    bool _undoEnable = false;
    // Whether the bar takes clicks at all.
    bool propEnable = false;

    [[nodiscard]] bool UndoEnable() const { return _undoEnable; }
    void SetUndoEnable(bool value);

    // The handler of all six buttons, by the button's name.
    void OnClick(std::string_view evt);
    void ShowPanel();
    void HidePanel();
    void HandleUndoState(bool enable);
    void HandleEvent(const UBusEvent& evt);

    void Awake() override;
    void Start() override;

private:
    void ConsumeMagic();
    void UseHint();
    void UseUndo();
    void ClickMagicWand();
    // Opens the prop offer for a prop that has run out.
    void OfferProp(PropType type);
    // Keeps clicks away for `seconds` while a prop plays.
    void PauseClicks(float seconds);
    void CastWand(const UBusEvent& evt);
    void ShowCount(PropType type);
    [[nodiscard]] PropItem* Item(PropType type) const { return PropItems[static_cast<std::size_t>(type)]; }
    void SlideTo(float y);
};
