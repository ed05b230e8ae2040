#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FrameStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/io/Clock.h"
#include "engine/time/EventBus.h"
#include "engine/time/MainThread.h"
#include "engine/time/Routine.h"
#include "engine/time/Timers.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenShortcuts.h"

namespace engine {
namespace {

std::vector<std::string> journal;

struct Logger : Component {
    void Update(float) override { journal.push_back("update"); }
};

struct Farewell : Component {
    void OnDestroy() override { journal.push_back("removed"); }
};

struct DrawLogger : Renderer {
    void BeginFrame(Vec2) override { journal.push_back("draw"); }
    void DrawImage(const ImageDraw&) override {}
    void DrawText(const TextDraw&) override {}
    void EndFrame() override {}
};

Routine NoteNextFrame(std::string entry) {
    co_await NextFrame{};
    journal.push_back(std::move(entry));
}

class FrameStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        journal.clear();
    }
    void TearDown() override { ResetEngine(); }
};

TEST_F(FrameStepTest, OneFrameRunsItsPhasesInOrder) {
    DrawLogger renderer;
    SetRenderer(&renderer);
    Logger* updated = Scene::Get().Create("updated")->AddComponent<Logger>();
    GameObject* removed = Scene::Get().Create("removed");
    removed->AddComponent<Farewell>();
    Destroy(removed);

    float value = 0;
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
    journal.clear();
    for (int i = 0; i < 10; ++i) Step(0.1f);
    bus.Post({});
    EXPECT_TRUE(journal.empty()) << journal.front();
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
    Step(1);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace engine
