/*
 * Builds the world that the GameManager tests play in and gives them ways to observe it. SetUp
 * clears engine, storage and game data, builds the table, board and popups, hands them to the
 * manager, calls its Setup and finally subscribes to the bus. From then on the tests drive the
 * manager, the popups or the bus and read the results from starts, posted, ads.shown and the piles
 * on the table. TearDown drops the subscription before it resets the world.
 */
#pragma once
// A fresh play area on the manual clock: the card table and its board, a popup manager whose
// pages are plain test pages, and the GameManager wired to them; the ad manager is a recorder of
// the banner, and the board's deal starts are recorded with their kind.
#include <gtest/gtest.h>

#include "scenes/TableTestKit.h"

#include <string>
#include <vector>

#include "board/CardBoard.h"
#include "data/DataManager.h"
#include "engine/FrameStep.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Input.h"
#include "engine/io/SaveStore.h"
#include "engine/io/Sprites.h"
#include "engine/io/Storage.h"
#include "engine/io/TempFolder.h"
#include "flow/GameManager.h"
#include "flow/PopupFixture.h"
#include "flow/PopupManager.h"
#include "platform/TarnADManager.h"
#include "platform/UBus.h"
#include "scenes/BoardScene.h"
#include "scenes/TableDriver.h"
#include "scenes/TableScene.h"
#include "table/SoundFolder.h"

// Reports interstitial and reward ads as not ready, so the banner flag is the one thing that
// changes here.
class BannerRecorder : public TarnADManager {
public:
    void ShowBanner() override { shown = true; }
    void HideBanner() override { shown = false; }
    bool IsInterReady(const std::string&, const std::string&) override { return false; }
    void ShowInter(const std::string&, const std::string&) override {}
    bool IsRewardReady(const std::string&, const std::string&) override { return false; }
    // Answers at once with false, so a caller is told that no reward was earned and is not left
    // waiting.
    void ShowReward(const std::string&, RewardCallback callback, const std::string&) override { callback(false); }

    bool shown = false;
};

// One call of the board's GameStart hook, kept in the order of the calls.
struct DealStart {
    GameType type = GameType::Random;
    bool isNewGame = false;
};

class GameManagerFixture : public testing::Test {
protected:
    static constexpr float Frame = tabletest::Frame;
    // The widgets that get a template in SetUp; a test that opens another one has to add it here.
    static constexpr PopupWidget Pages[] = {PopupWidget::HOME_PAGE,     PopupWidget::PauseGame,
                                            PopupWidget::MagicWandGuide, PopupWidget::CHESS_RESULT,
                                            PopupWidget::NEWGAME_MENU,  PopupWidget::Theme,
                                            PopupWidget::SETTING_PAGE,  PopupWidget::Roulette_PAGE};

    void SetUp() override {
        engine::ResetEngine();
        sounds.Install();
        engine::Storage::SetFolder(saves.path());
        engine::SaveStore::Reset();
        DataManager::Reset();
        // The ad manager is reached through a global instance, which now points at this fixture's
        // member.
        TarnADManager::SetInstance(&ads);
        Table* table = BuildTable();
        board = BuildBoard(*table).board;
        board->hooks.GameStart = [this](int, const std::string&, GameType type, bool isNewGame) {
            starts.push_back({type, isNewGame});
        };
        popups = engine::Scene::Get().Create("PopupRoot")->AddComponent<PopupManager>();
        popups->root = popups->gameObject();
        // The factories are stored and called after this loop, so each captures its widget by
        // value.
        for (PopupWidget widget : Pages)
            popups->templates.push_back({widget, [widget](engine::GameObject* parent) { return BuildTestPage(parent, widget); }});
        manager = engine::Scene::Get().Create("GamePlayRoot")->AddComponent<GameManager>();
        manager->cardBoard = board;
        manager->popupMananger = popups;
        manager->CardContent = table->objects.root->GetComponent<engine::CanvasGroup>();
        manager->DeskBack = table->objects.desk;
        for (std::string_view name : CardDeskNames) manager->DeskAtlass.emplace_back(name);
        // Comes after the manager's fields are filled in.
        manager->Setup();
        // Subscribed after Setup, so posted holds nothing that Setup itself sends.
        events = UBus::Get().Subscribe([this](const UBusEvent& e) { posted.push_back(e.type); });
    }

    void TearDown() override {
        // Dropped first, so that events posted while the world is reset no longer reach the
        // callback.
        events.Reset();
        testsupport::ResetWorld();
    }

    static void Run(float seconds) { tabletest::Run(seconds); }
    static GamePersister& Game() { return *DataManager::Instance().GamePersister; }
    [[nodiscard]] bool Showing(PopupWidget widget) const { return popups->WidgetPopUp(widget); }
    // Adds up the sizes of the dumped piles: 52 for a full deal, 0 for a cleared table.
    [[nodiscard]] static int CardsOnTable() {
        int count = 0;
        // Needs a name of its own: items() refers to the json it is called on, and a temporary
        // would be gone before the loop body ran.
        const nlohmann::json piles = DumpPiles();
        for (const auto& [name, cards] : piles.items()) count += static_cast<int>(cards.size());
        return count;
    }
    // A finger on the open desk below the columns, where no card lies.
    static void TouchTheDesk() {
        const engine::Vec2 desk{540, 1850};
        // Press and release go into separate frames, so the game sees the finger down for one step
        // before it lifts.
        engine::Input::Get().PushPointerDown(desk);
        engine::Step(Frame);
        engine::Input::Get().PushPointerUp(desk);
        engine::Step(Frame);
    }

    engine::TempFolder saves{"flow-saves"};
    SoundFolder sounds{0.1};
    BannerRecorder ads;
    CardBoard* board = nullptr;
    PopupManager* popups = nullptr;
    GameManager* manager = nullptr;
    std::vector<DealStart> starts;
    std::vector<UBusEventType> posted;
    engine::Subscription events;
};
