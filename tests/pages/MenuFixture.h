#pragma once
// A fresh world for the menu, banner, tutorial and win-banner tests: an empty scene and save
// folder, the manual clock, the player's record at its defaults, and a way to let time pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/RouletteDataManager.h"
#include "engine/FrameStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/io/SaveStore.h"
#include "engine/io/Storage.h"
#include "engine/io/TempFolder.h"
#include "platform/TarnADManager.h"
#include "platform/UBus.h"

class MenuFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngine();
        engine::Storage::SetFolder(folder.path());
        DropRecords();
    }

    void TearDown() override {
        engine::ResetEngine();
        DropRecords();
        engine::Storage::ResetFolder();
    }

    static void DropRecords() {
        DataManager::Reset();
        RouletteDataManager::Reset();
        engine::SaveStore::Reset();
    }

    // Lets `seconds` pass in frames of at most 1/60 s.
    static void Advance(float seconds, float frame = 1.0f / 60) {
        while (seconds > 1e-6f) {
            const float dt = seconds < frame ? seconds : frame;
            engine::Step(dt);
            seconds -= dt;
        }
    }

    static GamePersister& Game() { return *DataManager::Instance().GamePersister; }

    static engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::Scene::Get().Create(name, parent);
    }
    static engine::Text* MakeText(const std::string& name, engine::GameObject* parent) {
        return Make(name, parent)->AddComponent<engine::Text>();
    }

    // Every event kind posted on the bus from now on, in order.
    void RecordEvents() {
        events.clear();
        subscription = UBus::Get().Subscribe([this](const UBusEvent& e) { events.push_back(e.type); });
    }
    [[nodiscard]] int Posted(UBusEventType type) const {
        int count = 0;
        for (UBusEventType posted : events) count += posted == type;
        return count;
    }

    engine::TempFolder folder{"menu"};
    std::vector<UBusEventType> events;
    engine::Subscription subscription;
};

// Rewarded ads whose readiness and outcome a test sets; it notes every ad it shows.
class FakeAds final : public TarnADManager {
public:
    bool ready = true;
    bool rewarded = true;
    std::vector<std::string> shown;

    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsInterReady(const std::string&, const std::string&) override { return false; }
    void ShowInter(const std::string&, const std::string&) override {}
    bool IsRewardReady(const std::string&, const std::string& gameType) override {
        return ready && gameType == "default";
    }
    void ShowReward(const std::string& position, RewardCallback callback, const std::string&) override {
        shown.push_back(position);
        callback(rewarded);
    }
};
