#pragma once
// A fresh world with the card table built headless, on the manual clock: an empty save folder,
// silent sounds of 0.1 s that are recorded by name, the event bus recorded by kind, and helpers
// that lay out cards named as the driver names them ("QH", "#10S" for a face-down card).
#include <gtest/gtest.h>

#include "scenes/TableTestKit.h"

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/FrameStep.h"
#include "engine/io/SaveStore.h"
#include "engine/io/Sprites.h"
#include "engine/io/Storage.h"
#include "engine/io/TempFolder.h"
#include "platform/UBus.h"
#include "scenes/TableDriver.h"
#include "scenes/TableScene.h"
#include "scenes/TableStandIn.h"
#include "table/CardView.h"
#include "table/SoundFolder.h"

class TableFixture : public testing::Test {
protected:
    static constexpr float Frame = tabletest::Frame;

    void SetUp() override {
        engine::ResetEngine();
        engine::Storage::SetFolder(saves.path());
        engine::SaveStore::Reset();
        DataManager::Reset();
        table = &BuildTable()->objects;
        standIn = table->root->AddComponent<TableStandIn>();
        standIn->Attach(*table);
        events = UBus::Get().Subscribe([this](const UBusEvent& e) { posted.push_back(e.type); });
    }

    void TearDown() override {
        events.Reset();
        tabletest::ResetWorld();
    }

    static void Run(float seconds) { tabletest::Run(seconds); }

    static CardData Parse(const std::string& label) { return tabletest::Parse(label); }

    // A card of the table's cache, in no pile, face up or down as its label says.
    CardView* Card(const std::string& label) {
        return tabletest::Dress(standIn->GetCardObj(nextCard++), label);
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
    TableStandIn* standIn = nullptr;
    int nextCard = 0;
    std::vector<UBusEventType> posted;
    engine::Subscription events;
};
