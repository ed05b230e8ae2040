#pragma once
// Play by keyboard: a focus ring moved by the arrows over the piles and face-up cards, Enter or
// Space to pick up the focused card with its run and to put it down on the focused pile, A to
// send it home, D (or Enter on the stock) to draw, Z / Ctrl+Z, H and N for undo, hint and the
// new-game page, Escape as the back control, and Tab and Enter over the buttons of the front
// page (or of the bars around the table when no page is open). Each focus change, and each move
// the keys could not make, is said through the announcer (MoveAnnouncer says the moves made).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Keys.h"
#include "engine/core/Object.h"
#include "scenes/KeyFocus.h"

class CardBoard;
class PopupManager;
class Table;

class KeyboardPlay : public engine::Component, public engine::IKeyHandler {
public:
    engine::Handle<Table> table;
    engine::Handle<CardBoard> board;
    engine::Handle<PopupManager> popups;
    // The menu bar, whose buttons Z, H and N press.
    engine::Handle<engine::GameObject> menu;
    // Drawn round the focus, and round the card picked up.
    engine::GameObject* ring = nullptr;
    engine::GameObject* heldRing = nullptr;

    void OnKey(const engine::KeyPress& press) override;
    // The rings follow their objects (cards fly, pages slide) and hide while a finger is down.
    void Update(float dt) override;

    // The stops the keys reach now: the front page's controls, or the table and its bars.
    [[nodiscard]] std::vector<FocusStop> Stops() const;
    // The focus as it stands (kept on its object while it is there); empty before the first key.
    [[nodiscard]] FocusStop Focus() const;
    [[nodiscard]] const FocusStop& Held() const { return held_; }
    [[nodiscard]] std::string Label(const FocusStop& stop) const;

private:
    [[nodiscard]] bool PageOpen() const;
    [[nodiscard]] FocusStop Settle(const std::vector<FocusStop>& stops) const;
    void MoveFocus(const FocusStop& stop);
    void Arrow(engine::Key arrow);
    void Tab(bool back);
    void Enter();
    void PutDown(Tableau* pile);
    void SendHome();
    void Draw();
    void PressMenu(const char* name);
    void Press(engine::Selectable& control);

    FocusStop focus_;
    FocusStop held_;
    bool shown_ = false;
};

// The keyboard's component and its rings under `parent`, drawn above the pages.
KeyboardPlay* BuildKeyboardPlay(engine::GameObject* parent, Table& table, CardBoard& board, PopupManager& popups,
                                engine::GameObject* menu);
