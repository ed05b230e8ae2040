#pragma once
// A fresh world with the card table built headless, on the manual clock: an empty save folder,
// silent sounds of 0.1 s that are recorded by name, the event bus recorded by kind, and helpers
// that lay out cards named as the driver names them ("QH", "#10S" for a face-down card).
#include <gtest/gtest.h>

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
    static constexpr float Frame = 1.0f / 60;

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
        engine::Sprites::Reset();
        engine::ResetEngine();
        DataManager::Reset();
        engine::SaveStore::Reset();
        engine::Storage::ResetFolder();
    }

    // Runs frames until `seconds` of game time have passed.
    static void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += Frame) engine::Step(Frame);
    }

    // "QH" or "#QH": rank, suit letter, '#' in front for face down.
    static CardData Parse(std::string label) {
        if (!label.empty() && label.front() == '#') label.erase(0, 1);
        CardData data;
        const std::string rank = label.substr(0, label.size() - 1);
        for (std::size_t r = 0; r < CardRangeNames.size(); ++r)
            if (CardRangeNames[r] == rank) data.Range = static_cast<CardRange>(r);
        data.Suit = static_cast<CardSuit>(std::string("CHDS").find(label.back()));
        return data;
    }

    // A card of the table's cache, in no pile, face up or down as its label says.
    CardView* Card(const std::string& label) {
        CardView* card = standIn->GetCardObj(nextCard++);
        card->SetData(Parse(label));
        if (label.front() != '#') card->TurnOpen(false);
        return card;
    }

    // Adds the cards bottom first, without animation where the pile allows it, and lets them settle.
    std::vector<CardView*> Lay(Tableau* pile, const std::vector<std::string>& labels) {
        std::vector<CardView*> laid;
        for (const std::string& label : labels) {
            laid.push_back(Card(label));
            pile->AddCard(laid.back(), false);
        }
        Run(0.5f);
        return laid;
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
