#pragma once
// A fresh world with the card table and the board built headless on the manual clock: an empty
// save folder, silent sounds recorded by name, the event bus recorded by kind, a counting
// banner and recording hooks in place of the menu bar, tutorial and popups, and helpers that lay
// out cards by label ("QH", "#10S" for a face-down card) and touch the table like a finger.
#include <gtest/gtest.h>

#include "scenes/TableFixture.h"
#include "scenes/TableTestKit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "board/ActionRecord.h"
#include "board/AutoHint.h"
#include "board/CardBoard.h"
#include "board/HintHelper.h"
#include "data/DataManager.h"
#include "engine/FrameStep.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/io/SaveStore.h"
#include "engine/io/Sprites.h"
#include "engine/io/Storage.h"
#include "engine/io/TempFolder.h"
#include "platform/UBus.h"
#include "scenes/BoardScene.h"
#include "scenes/TableDriver.h"
#include "scenes/TableScene.h"
#include "support/Required.h"
#include "table/CardView.h"
#include "table/SoundFolder.h"

// Cards by pile name ("column0", "foundation1", "waste", "stock"), bottom card first.
using PileLayout = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The move counter and clock the board drives.
class CountingBanner : public BoardBanner {
public:
    [[nodiscard]] int StepCounter() const override { return steps; }
    void SetStepCounter(int value) override { steps = value; }
    [[nodiscard]] float Time() const override { return seconds; }
    [[nodiscard]] float Elapsed() const override { return seconds; }
    void Continue(int moves, float at, bool run) override {
        steps = moves;
        seconds = at;
        running = run;
    }
    void StartTimer() override { running = true; }
    void StopTimer() override { running = false; }
    void PauseTimer() override {}
    void ContinueTimer() override {}
    void Reset() override {
        steps = 0;
        seconds = 0;
        running = false;
    }

    int steps = 0;
    float seconds = 0;
    bool running = false;
};

class CardBoardFixture : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        board->topBanner = &banner;
        board->hooks.PopUpWinPage = [this] { ++winPages; };
        board->hooks.tutorial.Next = [this] { ++tutorialSteps; };
        board->hooks.tutorial.IsShowing = [this] { return tutorialShowing; };
        wandEvents = UBus::Get().Subscribe([this](const UBusEvent& e) {
            if (e.type == UBusEventType::MAGICWAND_DRAW) wandMoves = std::any_cast<std::vector<MoveAction>>(e.data);
        });
    }

    void TearDown() override {
        wandEvents.Reset();
        TableFixture::TearDown();
    }

    // A foundation holding the suit from its Ace up to `top`.
    void Fill(int foundation, char suit, int top = 13) {
        std::vector<std::string> labels;
        for (int r = 0; r < top; ++r) labels.push_back(std::string(CardRangeNames[r]) + suit);
        Lay(table->foundations[foundation], labels);
    }

    [[nodiscard]] Tableau* Pile(const std::string& name) const {
        std::string error;
        Tableau* pile = FindPile(*table, name, error);
        EXPECT_NE(pile, nullptr) << error;
        return pile;
    }
    [[nodiscard]] CardView* Find(const std::string& label) const {
        std::string error;
        CardView* card = FindCard(*table, label, error);
        EXPECT_NE(card, nullptr) << error;
        return card;
    }
    void LayOut(const PileLayout& layout) {
        for (const auto& [pile, labels] : layout) Lay(Pile(pile), labels);
    }

    // --- a finger on the table ---
    static void Down(engine::Vec2 point, int finger = 0) {
        engine::Input::Get().PushPointerDown(point, finger);
        engine::Step(Frame);
    }
    static void Move(engine::Vec2 point, int finger = 0) {
        engine::Input::Get().PushPointerMove(point, finger);
        engine::Step(Frame);
    }
    static void Up(engine::Vec2 point, int finger = 0) {
        engine::Input::Get().PushPointerUp(point, finger);
        engine::Step(Frame);
    }
    static void Tap(engine::Vec2 point) {
        Down(point);
        Up(point);
    }
    // Down on `card`, through every waypoint in a few steps, up at the last one.
    static void Drag(const CardView* card, const std::vector<engine::Vec2>& waypoints) {
        engine::Vec2 at = CardTouchPoint(*card);
        Down(at);
        for (engine::Vec2 to : waypoints) {
            for (int i = 1; i <= 4; ++i) Move(at + (to - at) * (static_cast<float>(i) / 4));
            at = to;
        }
        Up(at);
    }
    // Open desk below the columns, above the menu bar: no pile lies there.
    [[nodiscard]] static engine::Vec2 DeskBelowColumns() { return {540, 1850}; }
    static void TapCardView(const CardView* card) { Tap(CardTouchPoint(*card)); }

    [[nodiscard]] int Played(const std::string& sound) const {
        const auto& played = sounds.backend->played;
        return static_cast<int>(std::count(played.begin(), played.end(), "Sound/" + sound));
    }
    [[nodiscard]] static int UndoCount() { return Required(ActionRecord::Instance(), "the table's ActionRecord").Count(); }

    CountingBanner banner;
    int winPages = 0;
    int tutorialSteps = 0;
    bool tutorialShowing = false;
    std::vector<MoveAction> wandMoves;
    engine::Subscription wandEvents;
};
