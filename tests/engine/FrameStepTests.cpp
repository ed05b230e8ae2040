/*
 * Checks what one engine frame runs and in which order, that destroyed objects get no more
 * callbacks, and that a reset brings the engine back to its starting state. Callbacks append a
 * word to a shared journal, which the tests compare with an expected order or expect to stay
 * empty. The scene, clock, tweens, timers, queue and routines are reached through global
 * accessors, so the engine is reset around every test. The second half runs one test over a table
 * of services: reset, change the service, prove that the change took, reset again and look for the
 * fresh state.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/FrameStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/io/BakedAssets.h"
#include "engine/io/Clock.h"
#include "engine/io/Device.h"
#include "engine/io/Fonts.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveStore.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/Sound.h"
#include "engine/io/Sprites.h"
#include "engine/io/Storage.h"
#include "engine/io/TempFolder.h"
#include "engine/time/EventBus.h"
#include "engine/time/MainThread.h"
#include "engine/time/Routine.h"
#include "engine/time/Timers.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenShortcuts.h"

namespace engine {
namespace {

// Shared by all the callbacks here, so the order of its entries is the order in which they ran.
std::vector<std::string> journal;

struct Logger : Component {
    void Update(float) override { journal.push_back("update"); }
};

// Writes when the object is really removed, which is later than the call to Destroy.
struct Farewell : Component {
    void OnDestroy() override { journal.push_back("removed"); }
};

// Only BeginFrame writes, so a drawn frame leaves one entry however many images and texts it
// holds.
struct DrawLogger : Renderer {
    void BeginFrame(Vec2) override { journal.push_back("draw"); }
    void DrawImage(const ImageDraw&) override {}
    void DrawText(const TextDraw&) override {}
    void EndFrame() override {}
};

// Takes the entry by value because the coroutine resumes after the caller's temporary string is
// gone. Started before a Step, it writes during that Step.
Routine NoteNextFrame(std::string entry) {
    co_await NextFrame{};
    journal.push_back(std::move(entry));
}

class FrameStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the clear, so anything written while old objects are torn down is
        // dropped too.
        ResetEngine();
        journal.clear();
    }
    void TearDown() override { ResetEngine(); }
};

// The work is set up in another order than it must run (destroy, tween, routine, timer, queue), so
// the expected list can only come from the frame's own phases.
TEST_F(FrameStepTest, OneFrameRunsItsPhasesInOrder) {
    DrawLogger renderer;
    SetRenderer(&renderer);
    Logger* updated = Scene::Get().Create("updated")->AddComponent<Logger>();
    GameObject* removed = Scene::Get().Create("removed");
    removed->AddComponent<Farewell>();
    Destroy(removed);

    float value = 0;
    // A duration of 0 lets the tween complete within the single step, as the delay of 0 does for
    // the timer below.
    Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1, 0)->OnComplete([] {
        journal.push_back("tween");
    });
    Routines::Get().Start(updated, NoteNextFrame("routine"));
    Invoke(updated, "Timer", 0, [] { journal.push_back("timer"); });
    MainThread::Get().Post([] { journal.push_back("queue"); });

    Step(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "tween", "queue", "timer", "routine", "removed", "draw"}));
    EXPECT_EQ(Clock::Get().frameCount(), 1);
    EXPECT_NEAR(Clock::Get().time(), 0.016, 1e-6);
}

// Ties one callback of each kind to the card or its component, then destroys the card before the
// delayed ones are due. The first step reaches 0.1 s, while the timers and the queued action wait
// for 0.2 s and the tween ends at 0.5 s.
TEST_F(FrameStepTest, NothingCallsBackOnADestroyedObject) {
    GameObject* card = Scene::Get().Create("card");
    Logger* view = card->AddComponent<Logger>();
    struct Event {};
    EventBus<Event> bus;
    bus.Listen(*view, [](const Event&) { journal.push_back("bus"); });
    DOScale(card->transform(), 2.0f, 0.5f)->OnComplete([] { journal.push_back("tween"); });
    Invoke(view, "Later", 0.2f, [] { journal.push_back("timer"); });
    InvokeRepeating(view, "Tick", 0.2f, 0.1f, [] { journal.push_back("tick"); });
    MainThread::Get().Post([] { journal.push_back("queue"); }, 0.2f, view);
    Routines::Get().Start(view, NoteNextFrame("routine"));
    Destroy(card);
    Step(0.1f);  // the routine may still run in this frame; the object goes at its end
    // Drops what the object wrote in its last frame; from here on, any entry is a fault.
    journal.clear();
    // Runs on to about 1.1 s, past every delay set above.
    for (int i = 0; i < 10; ++i) Step(0.1f);
    bus.Post({});
    // The message is evaluated only on failure, so front() is not called on an empty journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
    // Silence is not enough: the counts show that the entries were dropped, not merely skipped.
    EXPECT_EQ(Tweens::Get().ActiveCount(), 0u);
    EXPECT_EQ(Timers::Get().Count(), 0u);
    EXPECT_EQ(MainThread::Get().PendingCount(), 0u);
    EXPECT_EQ(Routines::Get().Count(), 0u);
    EXPECT_EQ(bus.SubscriberCount(), 0u);
}

TEST_F(FrameStepTest, ResetEngineStartsAFreshWorld) {
    Logger* host = Scene::Get().Create("host")->AddComponent<Logger>();
    float value = 0;
    Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1, 1);
    Invoke(host, "Later", 1, [] {});
    MainThread::Get().Post([] { journal.push_back("queue"); });
    Routines::Get().Start(host, NoteNextFrame("routine"));
    // The ease and the clock mode are moved off their defaults, so the checks below can tell a
    // reset from no change.
    Tweens::Get().defaultEase = Ease::Linear;
    Clock::Get().SetMode(Clock::Mode::Real);
    Step(0.5f);
    ResetEngine();
    journal.clear();
    EXPECT_EQ(Scene::Get().rootCount(), 0);
    EXPECT_EQ(Tweens::Get().ActiveCount(), 0u);
    EXPECT_EQ(Tweens::Get().defaultEase, Ease::OutQuad);
    EXPECT_EQ(Timers::Get().Count(), 0u);
    EXPECT_EQ(MainThread::Get().PendingCount(), 0u);
    EXPECT_EQ(Routines::Get().Count(), 0u);
    EXPECT_EQ(Clock::Get().GetMode(), Clock::Mode::Manual);
    EXPECT_EQ(Clock::Get().frameCount(), 0);
    EXPECT_EQ(Clock::Get().time(), 0);
    // One second would be enough for the old timer and tween to finish, and a surviving host would
    // write its update.
    Step(1);
    EXPECT_TRUE(journal.empty());
}

// A service the engine keeps for the whole run: how a test leaves it changed, and whether it is
// back as a fresh run would find it.
struct ServiceCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::function<void(const std::filesystem::path& elsewhere)> change;
    // Asked twice, after the change and after the reset: it must answer false first and true
    // second.
    std::function<bool(const std::filesystem::path& elsewhere)> fresh;
};

// A type of its own, so that the cast in the table recognises this backend even if the default is
// silent as well.
struct Muted : SilentSoundBackend {};

const ServiceCase Services[] = {
    {"SaveFolder", [](const auto& elsewhere) { Storage::SetFolder(elsewhere); },
     [](const auto& elsewhere) { return Storage::Folder() != elsewhere; }},
    {"BakedFolder", [](const auto& elsewhere) { BakedAssets::SetFolder(elsewhere); },
     [](const auto& elsewhere) { return BakedAssets::Folder() != elsewhere; }},
    {"AssetRoot", [](const auto& elsewhere) { Resources::SetRoot(elsewhere); },
     [](const auto& elsewhere) { return Resources::Root() != elsewhere; }},
    {"FontFiles", [](const auto& elsewhere) { Fonts::SetPath(FontStyle::Bold, elsewhere / "Bold.ttf"); },
     [](const auto& elsewhere) {
         // A lookup that throws counts as not fresh, since nothing here creates the Bold.ttf that
         // the change points to.
         try {
             return Fonts::Path(FontStyle::Bold) != elsewhere / "Bold.ttf";
         } catch (const std::exception&) {
             return false;
         }
     }},
    {"SaveStore",
     [](const auto& elsewhere) {
         // The store is created while this folder is set, so there is an old instance for the
         // reset to drop.
         Storage::SetFolder(elsewhere);
         (void)SaveStore::Instance();
     },
     [](const auto& elsewhere) {
         // Moves the folder before asking: a store kept from before still has its file directly in
         // elsewhere, while one built anew has it in elsewhere/next.
         Storage::SetFolder(elsewhere / "next");
         return SaveStore::Instance().file().parent_path() == elsewhere / "next";
     }},
    {"SettingsStore",
     [](const auto& elsewhere) {
         Storage::SetFolder(elsewhere);
         (void)SettingsStore::Instance();
     },
     [](const auto& elsewhere) {
         // Tells an old store from a new one by its folder, as for SaveStore.
         Storage::SetFolder(elsewhere / "next");
         return SettingsStore::Instance().file().parent_path() == elsewhere / "next";
     }},
    {"LoadedSprites",
     [](const auto&) {
         Sprites::Get().LoadIndex(nlohmann::json::parse(R"({"atlases": {"a": {"image": "a.png", "width": 1,
             "height": 1, "sprites": {"s": {"x": 0, "y": 0, "w": 1, "h": 1}}}}})"), "/baked/atlas", "index.json");
     },
     [](const auto&) { return Sprites::Get().TryFind("s") == nullptr; }},
    {"DeviceAnswers", [](const auto&) { Device::SetDeviceModel("Bench Phone 7"); },
     [](const auto&) { return Device::deviceModel() != "Bench Phone 7"; }},
    {"SoundBackend", [](const auto&) { SetSoundBackend(std::make_unique<Muted>()); },
     [](const auto&) { return dynamic_cast<Muted*>(&GetSoundBackend()) == nullptr; }},
};

class ResetEngineServices : public ::testing::TestWithParam<ServiceCase> {
protected:
    // The default save folder is the player's own: here it is one inside the test's folder.
    void SetUp() override {
        // Copied into a string because setenv may invalidate the pointer. It stays empty if the
        // variable was not set, and TearDown then removes the variable instead of leaving it
        // blank.
        if (const char* saves = std::getenv("SOLITAIRE_SAVE_DIR")) savedEnv = saves;
        ::setenv("SOLITAIRE_SAVE_DIR", (elsewhere.path() / "default").c_str(), 1);
    }
    void TearDown() override {
        // Resets while the variable still names the test's folder and before that folder member is
        // destroyed.
        ResetEngine();
        if (savedEnv) ::setenv("SOLITAIRE_SAVE_DIR", savedEnv->c_str(), 1);
        else ::unsetenv("SOLITAIRE_SAVE_DIR");
    }
    TempFolder elsewhere;
    std::optional<std::string> savedEnv;
};

TEST_P(ResetEngineServices, PutsTheServiceBackAsAFreshRunFindsIt) {
    const ServiceCase& service = GetParam();
    ResetEngine();
    service.change(elsewhere.path());
    // Without this, a change that had no effect would let the last check pass and prove nothing.
    ASSERT_FALSE(service.fresh(elsewhere.path())) << "the change did not take";
    ResetEngine();
    EXPECT_TRUE(service.fresh(elsewhere.path()));
}

INSTANTIATE_TEST_SUITE_P(EveryService, ResetEngineServices, ::testing::ValuesIn(Services),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace engine
