#pragma once
// A fresh world with the card table and its board built headless, on the manual clock: an empty
// save folder, silent sounds of 0.1 s that are recorded by name, the event bus recorded by kind,
// the top banner counting the board's moves, and helpers that lay out cards named as the driver
// names them ("QH", "#10S" for a face-down card).
#include <gtest/gtest.h>

#include "scenes/TableTestKit.h"

#include <string>
#include <vector>

#include "board/CardBoard.h"
#include "data/DataManager.h"
#include "engine/FrameStep.h"
#include "engine/io/SaveStore.h"
#include "engine/io/Sprites.h"
#include "engine/io/Storage.h"
#include "engine/io/TempFolder.h"
#include "pages/TopBanner.h"
#include "platform/UBus.h"
#include "scenes/BoardScene.h"
#include "scenes/MenuTemplates.h"
#include "scenes/TableDriver.h"
#include "scenes/TableScene.h"
#include "table/CardView.h"
#include "table/SoundFolder.h"

class TableFixture : public testing::Test {
protected:
    static constexpr float Frame = tabletest::Frame;

    void SetUp() override {
        engine::ResetEngine();
        sounds.Install();
        engine::Storage::SetFolder(saves.path());
        engine::SaveStore::Reset();
        DataManager::Reset();
        for (const char* name : {"buttonTap", "magic", "mouse_click"}) sounds.Write(name, 0.1);
        Table* built = BuildTable();
        table = &built->objects;
        boardObjects = BuildBoard(*built);
        board = boardObjects.board;
        // The real banner, so that the driver's move count reads what the board counted.
        topBanner = MenuTemplates::BuildTopBanner(nullptr);
        board->topBanner = topBanner;
        events = UBus::Get().Subscribe([this](const UBusEvent& e) { posted.push_back(e.type); });
    }

    void TearDown() override {
        events.Reset();
        testsupport::ResetWorld();
    }

    static void Run(float seconds) { tabletest::Run(seconds); }

    static CardData Parse(const std::string& label) { return tabletest::Parse(label); }

    // A card of the board's cache, in no pile, face up or down as its label says.
    CardView* Card(const std::string& label) {
        return tabletest::Dress(board->GetCardObj(nextCard++)->GetComponent<CardView>(), label);
    }

    // Adds the cards bottom first, without animation where the pile allows it, and lets them settle.
    std::vector<CardView*> Lay(Tableau* pile, const std::vector<std::string>& labels) {
        return tabletest::Lay(pile, labels, [this](const std::string& label) { return Card(label); });
    }

    [[nodiscard]] std::vector<std::string> Labels(const Tableau* pile) const {
        std::vector<std::string> labels;
        for (const CardView* card : pile->cards) labels.push_back(CardLabel(*card, true));
        return labels;
    }

    [[nodiscard]] int CountPosted(UBusEventType type) const {
        return static_cast<int>(std::count(posted.begin(), posted.end(), type));
    }

    [[nodiscard]] const std::vector<std::string>& Played() const { return sounds.backend->played; }

    engine::TempFolder saves{"table-saves"};
    SoundFolder sounds{0.1};
    TableObjects* table = nullptr;
    BoardObjects boardObjects;
    CardBoard* board = nullptr;
    TopBanner* topBanner = nullptr;
    int nextCard = 0;
    std::vector<UBusEventType> posted;
    engine::Subscription events;
};
