/*
 * Exercises three helpers that work over frames: a pool that hands out and takes back copies of
 * templates, a typewriter that reveals marked-up text by visible characters, and a particle
 * emitter that reuses its views. The pool tests follow object identity and counts. The typewriter
 * and particle tests pick speeds, lifetimes and steps so that the expected state can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include "TimeFixture.h"
#include "engine/core/Image.h"
#include "engine/core/Text.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Template.h"
#include "engine/io/Random.h"
#include "engine/time/ObjectPool.h"
#include "engine/time/Particles.h"
#include "engine/time/Typewriter.h"
#include "support/Required.h"

namespace engine::testing {
namespace {

using ObjectPoolTest = TimeTest;

TEST_F(ObjectPoolTest, ReleasedCopyIsReusedOnlyForItsOwnTemplate) {
    auto* pool = Scene::Get().Create("Pool")->AddComponent<ObjectPool>();
    GameObject* parent = Scene::Get().Create("Table");
    int built = 0;
    // Counts real builds: a copy that comes back from the pool must not run the template again.
    const Template score = [&](GameObject* p) { ++built; return p->AddChild("Score"); };
    const Template star = [&](GameObject* p) { return p->AddChild("Star"); };

    GameObject* first = pool->Get(score, parent);
    EXPECT_EQ(first->parent(), parent);
    pool->Release(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool->FreeCount(score), 1u);
    // A free "Score" copy is waiting, but another template must not receive it.
    EXPECT_NE(pool->Get(star, parent), first);
    GameObject* again = pool->Get(score, parent);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(built, 1);
    EXPECT_NE(pool->Get(score, parent), first);  // the only copy is out: a new one
    EXPECT_EQ(pool->CreatedCount(score), 2u);
}

TEST_F(ObjectPoolTest, DestroyedCopiesAreForgottenAndStrangersAreDestroyed) {
    auto* pool = Scene::Get().Create("Pool")->AddComponent<ObjectPool>();
    const Template score = [](GameObject* p) { return p->AddChild("Score"); };
    GameObject* copy = pool->Get(score);
    pool->Release(copy);
    // The copy dies while it lies in the free list. The pool must drop it, so the next Get builds
    // a new object instead of returning a dead one.
    Destroy(copy);
    Step(0);
    EXPECT_EQ(pool->FreeCount(score), 0u);
    EXPECT_NE(pool->Get(score), nullptr);

    LogCapture captured;
    GameObject* stranger = Scene::Get().Create("Stranger");
    // The pool did not make this object, so it has no template to file it under; it is destroyed
    // and one line is logged.
    pool->Release(stranger);
    EXPECT_TRUE(stranger->IsDestroying());
    EXPECT_EQ(captured.lines.size(), 1u);
}

TEST(TypewriterReveal, TagsComeWholeAndOpenTagsAreClosed) {
    struct Case {
        const char* text;
        int visible;
        const char* expected;
    };
    // Tags cost no visible characters. With 2 visible, "<b>Tap</b> here" shows "Ta" and the open
    // tag is closed; with 4, the space after the tag is the fourth. A lone "<" counts as text, and
    // "ç" is one character though it takes two bytes in UTF-8.
    const Case cases[] = {
        {"Hello", 0, ""},
        {"Hello", 3, "Hel"},
        {"<b>Tap</b> here", 2, "<b>Ta</b>"},
        {"<b>Tap</b> here", 4, "<b>Tap</b> "},
        {"<color=#FF0000>r<b>ed</b></color>!", 2, "<color=#FF0000>r<b>e</b></color>"},
        {"a < b", 3, "a <"},
        {"ça va", 2, "ça"},
    };
    for (const Case& c : cases) EXPECT_EQ(Typewriter::Reveal(c.text, c.visible), c.expected) << c.text;
    EXPECT_EQ(Typewriter::VisibleLength("<b>Tap</b> é"), 5);
}

using TypewriterTest = TimeTest;

TEST_F(TypewriterTest, RevealsAtItsSpeedThenCompletesOnce) {
    GameObject* label = Scene::Get().Create("Info");
    auto* text = label->AddComponent<Text>();
    auto* writer = label->AddComponent<Typewriter>();
    int completions = 0;
    const std::string line = "<b>Move</b> the card";
    writer->Play(line, 13, [&] { ++completions; });  // 13 characters: one second
    EXPECT_EQ(text->text, "");
    Step(0.5f);
    // Half a second at 13 characters a second is 6.5, and only whole characters show.
    EXPECT_EQ(text->plainText().size(), 6u);
    Step(0.5f);
    EXPECT_EQ(text->text, line);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(writer->IsPlaying());

    writer->Play("Skip me", 1, [&] { ++completions; });
    // Skipping shows the full text and runs the callback at once; the step below proves that it
    // does not run a second time.
    writer->Skip();
    EXPECT_EQ(text->text, "Skip me");
    EXPECT_EQ(completions, 2);
    Step(1);
    EXPECT_EQ(completions, 2);
}

using ParticleTest = TimeTest;

TEST_F(ParticleTest, BurstLivesItsLifetimeFadingUnderGravityThenTheViewsAreReused) {
    // A fixed seed makes the emitter's random draws the same on each run.
    Random::InitState(7);
    GameObject* effect = Scene::Get().Create("Collect");
    auto* emitter = effect->AddComponent<ParticleEmitter>();
    emitter->burst = 5;
    emitter->direction = 90;
    emitter->spread = 0;
    emitter->lifetime = 1;
    emitter->Play();
    EXPECT_EQ(emitter->particleCount(), 5);
    Step(0.5f);
    GameObject* view = effect->GetChild(0);
    // Half of the 1 s lifetime has passed, so the alpha has faded to 0.5.
    EXPECT_NEAR(Required(view->GetComponent<Image>(), "the particle's Image").color.a, 0.5f, 1e-4);
    EXPECT_GT(view->transform()->anchoredPosition().y, 0);  // thrown up, still rising
    EXPECT_TRUE(emitter->IsAlive());
    // The total is now 1.1 s, past the lifetime, so the views are switched off but stay as
    // children. The second burst takes these five instead of adding more.
    Step(0.6f);
    EXPECT_FALSE(emitter->IsAlive());
    EXPECT_FALSE(view->activeSelf());
    emitter->Play();
    EXPECT_EQ(effect->childCount(), 5);
}

TEST_F(ParticleTest, RateEmitsWhilePlayingAndClearRemovesAtOnce) {
    GameObject* effect = Scene::Get().Create("Sparkle");
    auto* emitter = effect->AddComponent<ParticleEmitter>();
    emitter->burst = 0;
    emitter->rate = 20;
    emitter->duration = 1;
    emitter->loop = true;
    // Longer than the whole test, so no particle expires: 20 a second over ten steps of 0.1 s
    // leaves exactly 20.
    emitter->lifetime = 10;
    emitter->Play();
    Steps(10, 0.1f);
    EXPECT_EQ(emitter->particleCount(), 20);
    // Stop ends the emission but leaves living particles alone; Clear is what removes them,
    // without waiting for a frame.
    emitter->Stop();
    Step(0.5f);
    EXPECT_EQ(emitter->particleCount(), 20);
    emitter->Clear();
    EXPECT_EQ(emitter->particleCount(), 0);
    EXPECT_FALSE(emitter->IsAlive());
}

}  // namespace
}  // namespace engine::testing
