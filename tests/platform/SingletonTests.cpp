/*
 * Checks two ways of keeping a single instance of a component, then the trace text and the
 * animator relay. Singleton finds or makes its object on request and makes a new one after the old
 * is gone; SceneSingleton takes the first component added and, once destroyed, stays null until
 * the scene is reset. Destroyed objects leave only in Frame, which updates components before
 * removing them, so the tests run it before looking at what is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/io/Clock.h"
#include "engine/io/Log.h"
#include "platform/AnimatorCallback.h"
#include "platform/SceneSingleton.h"
#include "platform/Singleton.h"
#include "platform/Trace.h"
#include "support/LogCapture.h"

using engine::GameObject;
using engine::Scene;

namespace {

class AudioService : public Singleton<AudioService> {};

class Variants : public SceneSingleton<Variants> {
public:
    // Set in the constructor so that tracing is already on when AddComponent wakes the component.
    Variants() { PrintTrace = true; }
    static inline int awakened = 0, started = 0, destroyed = 0;

protected:
    void SingletonAwakened() override { ++awakened; }
    void SingletonStarted() override { ++started; }
    void SingletonDestroyed() override { ++destroyed; }
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Get().Reset();
        // The counters are static and outlive the scene's objects. Clearing them after the reset
        // also drops whatever the reset itself may have counted.
        Variants::awakened = Variants::started = Variants::destroyed = 0;
    }
    void TearDown() override { Scene::Get().Reset(); }
    static void Frame() {
        Scene::Get().UpdateComponents(0.1f);
        Scene::Get().RemoveDestroyed();
    }
    LogCapture log;
};

}  // namespace

TEST_F(SingletonTest, CreatesOneOnFirstUseNamedAfterItsType) {
    AudioService* first = AudioService::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "AudioService");
    EXPECT_TRUE(first->gameObject()->dontDestroyOnLoad());
    EXPECT_EQ(AudioService::Instance(), first);
    // One root object shows that the second call to Instance made nothing new.
    EXPECT_EQ(Scene::Get().rootCount(), 1);
}

TEST_F(SingletonTest, TakesTheOnlyOneInTheSceneAndRenamesIt) {
    auto* placed = Scene::Get().Create("Audio")->AddComponent<AudioService>();
    EXPECT_EQ(AudioService::Instance(), placed);
    EXPECT_EQ(placed->gameObject()->name, "AudioService");
    // A component found in the scene gets the type's name but is not marked to survive a scene
    // load, unlike one made by Instance.
    EXPECT_FALSE(placed->gameObject()->dontDestroyOnLoad());
}

TEST_F(SingletonTest, TwoInTheSceneAreBothDestroyedAndAFreshOneMade) {
    GameObject* a = Scene::Get().Create("A");
    a->AddComponent<AudioService>();
    GameObject* b = Scene::Get().Create("B");
    b->AddComponent<AudioService>();
    // Handles are used because they read as false once their object is gone, whereas the raw
    // pointers could no longer be followed after Frame.
    engine::Handle<GameObject> ha(a), hb(b);
    AudioService* made = AudioService::Instance();
    // The replacement is returned at once, while the two old objects are still waiting for
    // removal.
    EXPECT_NE(made->gameObject(), a);
    EXPECT_NE(made->gameObject(), b);
    Frame();
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
    EXPECT_EQ(AudioService::Instance(), made);
    EXPECT_EQ(Scene::Get().FindObjectsOfType<AudioService>().size(), 1u);
}

TEST_F(SingletonTest, DestroyedInstanceIsReplacedNotDangling) {
    AudioService* first = AudioService::Instance();
    engine::Destroy(first->gameObject());
    Frame();
    AudioService* second = AudioService::Instance();
    ASSERT_NE(second, nullptr);
    // The count tells that the old object is gone and one new object stands in its place. The two
    // addresses are not compared, because the allocator may hand out the same one again.
    EXPECT_EQ(Scene::Get().rootCount(), 1);
}

TEST_F(SingletonTest, SceneSingletonWakesOnceAndDestroysALaterDuplicate) {
    GameObject* home = Scene::Get().Create("Home");
    auto* first = home->AddComponent<Variants>();
    EXPECT_EQ(Variants::Instance(), first);
    EXPECT_TRUE(Variants::IsAwakened());
    EXPECT_TRUE(home->dontDestroyOnLoad());

    GameObject* other = Scene::Get().Create("Other");
    auto* second = other->AddComponent<Variants>();
    // Taken right after the component is added, to tell later whether it was removed.
    engine::Handle<Variants> secondHandle(second);
    Frame();
    EXPECT_FALSE(secondHandle) << "the duplicate component is destroyed";
    // Only the extra component goes; the object it was put on stays in the scene.
    EXPECT_NE(other->transform(), nullptr);
    EXPECT_EQ(Variants::Instance(), first);
    EXPECT_EQ(Variants::awakened, 1);
    EXPECT_EQ(Variants::started, 1);
    EXPECT_EQ(Variants::destroyed, 0) << "destroying a duplicate is not the instance's end";
    EXPECT_TRUE(Variants::IsStarted());
}

TEST_F(SingletonTest, SceneSingletonStaysNullAfterItsDestruction) {
    Variants* made = Variants::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "__Variants (Singleton)");
    engine::Destroy(made->gameObject());
    Frame();
    EXPECT_TRUE(Variants::IsDestroyed());
    EXPECT_EQ(Variants::destroyed, 1);
    // Instance does not make a replacement here, which is the difference from Singleton.
    EXPECT_EQ(Variants::Instance(), nullptr);
    EXPECT_EQ(Scene::Get().rootCount(), 0) << "nothing is created after the destruction";

    Scene::Get().Reset();  // a new world for the next test
    // The reset clears the destroyed mark. Without that, Instance would stay null for later tests
    // in the same process.
    EXPECT_FALSE(Variants::IsDestroyed());
    EXPECT_NE(Variants::Instance(), nullptr);
}

TEST_F(SingletonTest, TraceLinesCarryFrameAndUpperCasedType) {
    engine::Clock::Get().Reset();
    // One advance after the reset makes this frame 1, the number in the expected text.
    engine::Clock::Get().Advance(0.1f);
    Scene::Get().Create("Home")->AddComponent<Variants>();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "<b>[1][VARIANTS] awakened on 'Home' </b>");
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Info);

    // The duplicate is reported while it is being added, so no Frame is needed before reading the
    // log.
    Scene::Get().Create("Again")->AddComponent<Variants>();
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1].text, "<b>[1][VARIANTS] duplicate instance on 'Again' </b>");
    EXPECT_EQ(log.lines[1].level, engine::LogLevel::Info);
    // The clock is shared by the whole process, so the frame count is put back for the tests that
    // follow.
    engine::Clock::Get().Reset();
}

TEST_F(SingletonTest, QuietInstanceWritesNoTrace) {
    auto* v = Scene::Get().Create("Quiet")->AddComponent<Variants>();
    v->PrintTrace = false;
    // The awakening was already traced before the flag could be turned off, so that line is
    // dropped. Frame then runs the start hook: the counter shows that it ran, and the empty log
    // that it stayed quiet.
    log.lines.clear();
    Frame();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(Variants::started, 1);
}

TEST(TraceFormat, FillsNumberedAndSequentialPlaces) {
    struct Case {
        const char* format;
        std::string expected;
    };
    // The arguments are 3 for place 0 and "deck" for place 1. Empty braces take them in turn and
    // doubled braces become single ones. A place without an argument, an unclosed brace or a name
    // instead of a number stays as written.
    const Case cases[] = {
        {"{0} of {1}", "3 of deck"},
        {"{1}{0}{1}", "deck3deck"},
        {"{} and {}", "3 and deck"},
        {"{2} missing", "{2} missing"},
        {"{{0}} literal", "{0} literal"},
        {"open {0", "open {0"},
        {"{x}", "{x}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatMessage(c.format, 3, "deck"), c.expected);
    }
    EXPECT_EQ(TraceLine(42, "AbTestUtils", "ok"), "<b>[42][ABTESTUTILS] ok </b>");
}

TEST(AnimatorCallbackRelay, ForwardsClipEventsToTheOneHandler) {
    Scene::Get().Reset();
    auto* relay = Scene::Get().Create("Banner")->AddComponent<AnimatorCallback>();
    engine::IAnimationEventReceiver& receiver = *relay;
    receiver.OnAnimationEvent("ignored");  // no handler yet: nothing happens
    std::vector<std::string> heard;
    relay->OnAnimatorTrigger = [&](const std::string& type) { heard.push_back("old:" + type); };
    // Assigning replaces the handler instead of adding a second one, so "old:finished" must not
    // appear in the list.
    relay->OnAnimatorTrigger = [&](const std::string& type) { heard.push_back(type); };
    receiver.OnAnimationEvent("finished");
    EXPECT_EQ(heard, (std::vector<std::string>{"finished"}));
    // The handlers refer to the local list, so the relay is cleared away before the list goes out
    // of scope.
    Scene::Get().Reset();
}
