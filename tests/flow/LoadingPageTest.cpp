/*
 * Drives a loading page through its start-up routine in steps of 0.01 seconds and checks what it
 * leaves behind: the objects it created, the mute, the saved login and its own disappearance. A
 * test shapes the player's record first, then builds the page, takes one frame to start the
 * routine and steps on until the page is inactive or a limit passes. The builders handed to the
 * page log their names in the fixture, and the welcome callback is kept there so that a test can
 * decide when to call it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/FrameStep.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/io/Clock.h"
#include "engine/io/SaveStore.h"
#include "engine/io/Storage.h"
#include "engine/io/TempFolder.h"
#include "engine/time/ObjectPool.h"
#include "flow/GameManager.h"
#include "flow/LoadingPage.h"
#include "table/AudioManager.h"

namespace {

constexpr float Frame = 0.01f;
// Noon leaves room on both sides: one hour earlier is still the same calendar day, while 26 hours
// earlier falls on the day before.
const engine::Ticks Today = engine::MakeTicks(2026, 12, 23, 12);
constexpr engine::Ticks Hour = 3600 * engine::TicksPerSecond;

enum class Player { New, Returning, ReturningAfterADay };

struct StartUpCase {
    const char* name;
    Player player;
    int preloads;
    float homeAt;  // seconds after the routine starts
    const char* label;
};

}  // namespace

class LoadingPageTest : public testing::Test {
protected:
    // The storage folder is chosen before the store and the data manager are reset, so what they
    // read afterwards comes from this test's own folder. Two tests also call this inside their
    // loops, to start a further case from a fresh state.
    void SetUp() override {
        engine::ResetEngine();
        engine::Storage::SetFolder(saves.path());
        engine::SaveStore::Reset();
        DataManager::Reset();
        engine::Clock::Get().SetNow(Today);
    }
    // The folder goes back last, so the storage still points at the test's folder while the
    // engine, the data manager and the store are reset.
    void TearDown() override {
        engine::ResetEngine();
        DataManager::Reset();
        engine::SaveStore::Reset();
        engine::Storage::ResetFolder();
    }

    static GamePersister& Game() { return *DataManager::Instance().GamePersister; }
    // Changes only the record in memory; a test that needs the login in the store must save it as
    // well. With Today at 23 December 12:00, Returning gives a last login at 11:00 that day and
    // ReturningAfterADay one at 10:00 on the 22nd. The login streak begins 48 hours before that. A
    // new player keeps the record as the reset left it.
    static void Become(Player player) {
        if (player == Player::New) return;
        const engine::Ticks last = Today - (player == Player::Returning ? 1 : 26) * Hour;
        Game().BeginContinusLogin = last - 48 * Hour;
        Game().LastLoginTime = last;
    }
    // The login as it stands in the save store.
    static engine::Ticks StoredLogin() {
        const auto stored = engine::SaveStore::Instance().Get(DataManager::GameTag);
        // Zero stands for no record at all. A record without the field throws from at() and fails
        // the test rather than passing as zero.
        return stored ? stored->at("fields").at("LastLoginTime").get<engine::Ticks>() : 0;
    }

    // The page is wired by hand under a canvas, as a sibling of the window. The builders capture
    // the fixture, so the page must not run them once the fixture is gone.
    LoadingPage* Build(int preloads) {
        engine::GameObject* canvas = engine::Scene::Get().Create("Canvas");
        window = canvas->AddChild("WindowRoot");
        engine::GameObject* object = canvas->AddChild("LoadingPage");
        auto* page = object->AddComponent<LoadingPage>();
        page->WindowRoot = window;
        for (const char* name : {"Spinner", "Bar"}) {
            page->LoadingProgress.push_back(object->AddChild(name));
            // Switched off here so that finding them active later proves the page turned them on.
            page->LoadingProgress.back()->SetActive(false);
        }
        page->Buttons = object->AddChild("Buttons")->AddComponent<engine::CanvasGroup>();
        page->buttonText = page->Buttons->gameObject()->AddChild("Label")->AddComponent<engine::Text>();
        for (int i = 0; i < preloads; ++i)
            page->PreLoading.push_back([this, i](engine::GameObject* parent) {
                created.push_back("Service" + std::to_string(i));
                return engine::Scene::Get().Create(created.back(), parent);
            });
        page->PoolManager = [this](engine::GameObject* parent) {
            created.emplace_back("Pool");
            engine::GameObject* pool = engine::Scene::Get().Create("Pool", parent);
            pool->AddComponent<engine::ObjectPool>();
            // A scale other than 1 on purpose: the page has to set it back, which the placement
            // test checks.
            pool->transform()->SetLocalScale({2, 2, 2});
            return pool;
        };
        page->GamePlayRoot = [this](engine::GameObject* parent) {
            created.emplace_back("GamePlayRoot");
            engine::GameObject* root = engine::Scene::Get().Create("GamePlayRoot", parent);
            // The manager sits one level below the root, so the page has to search the children of
            // what the builder returns.
            root->AddChild("Inner")->AddComponent<GameManager>();
            return root;
        };
        // Stored but not called, so an empty function afterwards means that the page did not ask
        // for the welcome.
        page->welcomeManager = [this](std::function<void()> callback) { welcome = std::move(callback); };
        return page;
    }

    // The first frame: the page starts its routine.
    static LoadingPage* Started(LoadingPage* page) {
        engine::Step(Frame);
        return page;
    }
    // Runs frames until the page has left the screen or `limit` seconds have passed; the seconds
    // it took, counted from the frame the routine started in.
    static std::optional<float> RunUntilGone(const LoadingPage* page, float limit) {
        // Time starts at one frame because Started has already spent the frame in which the
        // routine began. A page that goes inactive in the first step here gives 0.01; an empty
        // result means it was still active at the limit.
        for (float t = Frame; t < limit; t += Frame) {
            engine::Step(Frame);
            if (!page->gameObject()->activeSelf()) return t;
        }
        return std::nullopt;
    }

    engine::TempFolder saves{"loading-saves"};
    engine::GameObject* window = nullptr;
    std::vector<std::string> created;
    std::function<void()> welcome;
};

TEST_F(LoadingPageTest, HomePageOpensAtTheLoadingPaceWithoutTheWelcome) {
    const StartUpCase cases[] = {
        {"first start-up, nothing preloaded", Player::New, 0, 0.7f, LoadingPage::NewGameLabel},
        {"returning, two preloaded", Player::Returning, 2, 0.9f, LoadingPage::ContinueLabel},
    };
    // Both cases run in one test body, so the loop resets the world itself. The temporary folder
    // belongs to the fixture object and is shared by both cases.
    for (const StartUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        created.clear();
        Become(c.player);
        // Set beforehand so that the final frame rate check rests on what the page writes and not
        // on what the previous case left.
        engine::Clock::Get().targetFrameRate = 30;
        LoadingPage* page = Started(Build(c.preloads));
        EXPECT_EQ(page->buttonText->text, c.label);
        EXPECT_EQ(page->Buttons->alpha, 0);
        for (const engine::GameObject* progress : page->LoadingProgress) EXPECT_TRUE(progress->activeSelf());

        const auto gone = RunUntilGone(page, 2);
        ASSERT_TRUE(gone.has_value());
        // Two frames of slack, 0.02 seconds, cover the frame in which a wait ends and the rounding
        // from adding up 0.01 as a float.
        EXPECT_NEAR(*gone, c.homeAt, 2 * Frame);
        EXPECT_EQ(page->Buttons->alpha, 0);
        EXPECT_FALSE(welcome);
        // Read in the same frame in which the page went inactive, so the stored login must equal
        // that frame's clock reading.
        EXPECT_EQ(StoredLogin(), engine::Clock::Get().Now());
        EXPECT_EQ(engine::Clock::Get().targetFrameRate, LoadingPage::TargetFrameRate);
        TearDown();
    }
}

TEST_F(LoadingPageTest, CreatesServicesPoolAndPlayAreaInOrderAndInPlace) {
    LoadingPage* page = Started(Build(2));
    ASSERT_TRUE(RunUntilGone(page, 2));
    EXPECT_EQ(created, (std::vector<std::string>{"Service0", "Service1", "Pool", "GamePlayRoot"}));
    // The search starts at the canvas, the window's parent, so a pool placed under the window
    // would not be found by this name.
    const engine::GameObject* pool = window->parent()->Find("Pool");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->transform()->localScale().x, 1);
    ASSERT_NE(page->GameManager, nullptr);
    // Two steps up from the manager: Inner, then GamePlayRoot, whose parent must be the window.
    EXPECT_EQ(page->GameManager->gameObject()->parent()->parent(), window);
    // Shared services stand at the root of the scene, beside the page's canvas.
    ASSERT_NE(engine::Scene::Get().Find("Service1"), nullptr);
    EXPECT_EQ(engine::Scene::Get().Find("Service1")->parent(), nullptr);
}

TEST_F(LoadingPageTest, SoundSwitchDecidesTheMute) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        SetUp();
        Game().SoundSwitch = on;
        // Starts at the opposite of the expected result, so the page has to write it: with sound
        // on, the mute begins true and must end false.
        AudioManager::Instance()->IsMute = on;
        LoadingPage* page = Started(Build(0));
        ASSERT_TRUE(RunUntilGone(page, 2));
        EXPECT_EQ(AudioManager::Instance()->IsMute, !on);
        TearDown();
    }
}

TEST_F(LoadingPageTest, DueWelcomeHoldsTheHomePageAndTheLoginUntilItCallsBack) {
    Become(Player::ReturningAfterADay);
    const engine::Ticks before = Game().LastLoginTime;
    // Without this save the store would hold no login, and the later comparison with the old value
    // would have nothing to match.
    DataManager::Instance().Save(DataManager::GameTag);
    LoadingPage* page = Started(Build(0));
    // Three seconds is well beyond the 0.9 seconds of the slowest start-up in the pace test, so a
    // page still active is waiting for the welcome and not merely slow.
    EXPECT_FALSE(RunUntilGone(page, 3));
    // Asserted rather than expected, because calling an empty std::function throws.
    ASSERT_TRUE(welcome);
    EXPECT_EQ(Game().LastLoginTime, before);
    EXPECT_EQ(StoredLogin(), before);

    welcome();
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_EQ(StoredLogin(), engine::Clock::Get().Now());
    // A second call (the page's button) changes nothing.
    engine::Clock::Get().SetNow(Today + Hour);
    // The clock has moved on an hour, so another save of the login would store the new time and
    // make the two values equal.
    page->Continue();
    EXPECT_NE(StoredLogin(), engine::Clock::Get().Now());
}
