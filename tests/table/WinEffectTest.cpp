/*
 * Tests the chain of cards that runs round a closed figure of 52 waypoints, at three levels.
 * WinEffectPath is driven directly, with Run() stepping the engine and then the chain;
 * WinEffectManager is driven by engine steps and simulated taps alone; WinEffectPathDefine is
 * checked as plain data. The chain tests rest on one rule: card i is i waypoints behind card 0,
 * counted round the loop, which Behind() computes.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FrameStep.h"
#include "engine/core/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "platform/MonoUtils.h"
#include "support/Required.h"
#include "table/CardView.h"
#include "table/WinEffectManager.h"
#include "table/WinEffectPath.h"
#include "table/WinEffectPathDefine.h"

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float Frame = 1.0f / 60;
// Serves both as the number of points in a figure and as the number of cards in a full chain.
constexpr int Waypoints = 52;
// The most segments a long frame may advance the chain by.
constexpr int SegmentCap = 10;

class WinEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngine();
        engine::Log::SetQuiet(true);
        // A fixed seed, so that anything drawn from engine::Random repeats from run to run.
        engine::Random::InitState(7);
        // Made after the reset, in the scene the test will use. The tests pass it to WinEffectPath
        // as the component that hosts the chain.
        host = engine::Scene::Get().Create("Host")->AddComponent<engine::Canvas>();
    }
    // Undoes the SetQuiet(true) of SetUp, so that the setting does not carry over to later tests
    // in this process.
    void TearDown() override { engine::Log::SetQuiet(false); }

    // Cards lying in a row near the bottom of the table, as on the foundations.
    std::vector<GameObject*> MakeCards(int count, Vec3 scale = {1, 1, 1}) {
        std::vector<GameObject*> cards;
        for (int i = 0; i < count; ++i) {
            GameObject* card = engine::Scene::Get().Create("Card" + std::to_string(i));
            // Cards are 0.1 apart from x = -4, so the last of 52 starts at about x = 1.1.
            card->transform()->SetPosition({-4.0f + 0.1f * static_cast<float>(i), -8, 0});
            card->transform()->SetLocalScale(scale);
            cards.push_back(card);
        }
        return cards;
    }

    // Runs `seconds` of frames, stepping the chain after each engine frame as its manager would.
    static void Run(WinEffectPath& path, float seconds, float dt = Frame) {
        // With seconds equal to dt the body runs once, which is how a test asks for a single long
        // frame.
        for (float t = 0; t < seconds; t += dt) {
            engine::Step(dt);
            path.Update();
        }
    }

    engine::Component* host = nullptr;
};

// Distance of p from the segment a-b, and how far along it p lies (0..1).
std::pair<float, float> OnSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float lengthSq = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
    const Vec3 ap = p - a;
    // Projects p on the line through a and b. For a = (0,0,0), b = (2,0,0), p = (1,1,0) this gives
    // k = 2 / 4 = 0.5 and a distance of 1. k is not clamped, and a and b must differ or the
    // division is by zero.
    const float k = (ap.x * ab.x + ap.y * ab.y + ap.z * ab.z) / lengthSq;
    return {(p - (a + ab * k)).Length(), k};
}

// In C++ the remainder of a negative number is negative, hence the second addition: leader 0 and i
// = 1 give -1, then 51. Called with two leader positions it gives the steps walked between them:
// from 50 to 8 is -42 + 52 = 10.
int Behind(int leader, int i) { return ((leader - i) % Waypoints + Waypoints) % Waypoints; }

class WinEffectChainTest : public WinEffectTest, public ::testing::WithParamInterface<WinEffectPathType> {};

TEST_P(WinEffectChainTest, EveryCardRunsItsIndexOfWaypointsBehindTheLeaderInStep) {
    // With as many cards as waypoints the ring is full: card 51 is 51 behind the leader, which is
    // the same as one ahead.
    const auto cards = MakeCards(Waypoints);
    auto data = WinEffectPathDefine::Instance().GetPathData(GetParam());
    WinEffectPath path(data, cards, host);
    path.Enter({});
    // Has to be long enough for the last card to have joined and finished its entry; the two
    // assertions on size and Entered() fail otherwise.
    Run(path, 4.5f);

    const auto& effects = path.Effects();
    ASSERT_EQ(effects.size(), cards.size());
    const int leader = effects.front()->FromIndex();
    const auto& points = *data->WayPoints;
    float leaderShare = -1;
    for (int i = 0; i < Waypoints; ++i) {
        SCOPED_TRACE(i);
        const WinEffectPathEffect& effect = *effects[static_cast<std::size_t>(i)];
        ASSERT_TRUE(effect.Entered());
        ASSERT_EQ(effect.FromIndex(), Behind(leader, i));
        // Cards are placed in world coordinates and waypoints are in the figure's own, so the
        // position is converted before the two are compared.
        const Vec3 card = WinEffectPathDefine::WorldToFigure(cards[static_cast<std::size_t>(i)]->transform()->position());
        const auto [offset, share] =
            OnSegment(card, points[static_cast<std::size_t>(effect.FromIndex())],
                      points[static_cast<std::size_t>(effect.ToIndex())]);
        EXPECT_NEAR(offset, 0, 1e-3);
        // Card 0 comes first in the loop, so its share is known before a follower is compared with
        // it.
        if (i == 0) leaderShare = share;
        // Followers sit at the leader's share of their own segment.
        EXPECT_NEAR(share, leaderShare, 0.02);
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, WinEffectChainTest,
                         ::testing::Values(WinEffectPathType::Star, WinEffectPathType::Club,
                                           WinEffectPathType::Diamond, WinEffectPathType::Spade));

TEST_F(WinEffectTest, ALongFrameAdvancesTheChainByAtMostTenSegments) {
    const auto cards = MakeCards(Waypoints);
    WinEffectPath path(WinEffectPathDefine::Instance().GetPathData(WinEffectPathType::Star), cards, host);
    path.Enter({});
    Run(path, 4.5f);

    int leader = path.Effects().front()->FromIndex();
    int advanced = 0;
    for (int frame = 0; frame < 4; ++frame) {
        // Equal arguments make this one engine step and one Update() of two seconds.
        Run(path, 2.0f, 2.0f);
        const int now = path.Effects().front()->FromIndex();
        // Counted round the loop, so a jump past waypoint 51 still reads as a forward step of 10.
        const int step = Behind(now, leader);
        // One frame uses up the segment's time, the next jumps; never further than the cap.
        EXPECT_TRUE(step == 0 || step == SegmentCap) << step;
        advanced += step;
        leader = now;
        for (int i = 1; i < Waypoints; ++i)
            ASSERT_EQ(path.Effects()[static_cast<std::size_t>(i)]->FromIndex(), Behind(now, i));
    }
    // Frames that jump alternate with frames that do not, so four frames make two jumps, 20
    // segments.
    EXPECT_EQ(advanced, 2 * SegmentCap);
}

TEST_F(WinEffectTest, CardsJoinOneAfterAnotherBehindThePreviousOne) {
    const auto cards = MakeCards(5);
    auto data = WinEffectPathDefine::Instance().GetPathData(WinEffectPathType::Club);
    WinEffectPath path(data, cards, host);
    path.Enter({});
    // The first card joins at once, the others at EnterTime * 0.33 apart.
    ASSERT_EQ(path.Effects().size(), 1u);
    EXPECT_EQ(path.Effects()[0]->FromIndex(), 0);
    // path.Update() is not called here: the engine step alone has to bring in the second card. The
    // extra millisecond puts the step just past the wait.
    engine::Step(data->EnterTime * WinEffectPath::JoinPauseShare + 0.001f);
    ASSERT_EQ(path.Effects().size(), 2u);
    // The leader is still on waypoint 0, so the card one behind it starts at 51, on the segment
    // that closes the loop.
    EXPECT_EQ(path.Effects()[1]->FromIndex(), Waypoints - 1);
}

// A manager as the table builds it: a touch area over the whole canvas, shown while running.
class WinEffectManagerTest : public WinEffectTest {
protected:
    // Builds on the base SetUp, which resets the engine and so has to run before these objects are
    // created. The touch area starts inactive, and the manager gets it before Play() is called.
    void SetUp() override {
        WinEffectTest::SetUp();
        GameObject* object = engine::Scene::Get().Create("WinEffect");
        GameObject* touch = object->AddChild("TouchArea");
        touch->transform()->SetSize({1080, 1920});
        touch->AddComponent<engine::Image>()->color = engine::Color::Clear();
        touch->SetActive(false);
        manager = object->AddComponent<WinEffectManager>();
        manager->TouchArea = touch;
    }

    // Press and release are both pushed before a single frame, at the middle of the 1080 by 1920
    // touch area.
    static void Tap() {
        engine::Input::Get().PushPointerDown({540, 960});
        engine::Input::Get().PushPointerUp({540, 960});
        engine::Step(Frame);
    }
    // Unlike Run(), this leaves the chain's Update() to the manager, which is itself stepped by
    // the engine.
    static void Advance(float seconds) {
        for (float t = 0; t < seconds; t += Frame) engine::Step(Frame);
    }
    static std::vector<Vec3> Positions(const std::vector<GameObject*>& cards) {
        std::vector<Vec3> at;
        for (GameObject* card : cards) at.push_back(card->transform()->position());
        return at;
    }
    // The cast gives null when no effect runs or it is of another type, so call this only after
    // Play() and before the chain is stopped.
    [[nodiscard]] WinEffectPath& Chain() const {
        return Required(dynamic_cast<WinEffectPath*>(manager->Effect()), "a running WinEffectPath");
    }

    WinEffectManager* manager = nullptr;
};

TEST_F(WinEffectManagerTest, ATapEndsTheCelebrationOnceAndLeavesTheCardsAtTheirScale) {
    const Vec3 scale{0.8f, 0.8f, 1};
    const auto cards = MakeCards(Waypoints, scale);
    int completions = 0;
    manager->Play(cards, [&] { ++completions; });
    Advance(0.5f);
    // Something else scaling a running card does not outlast the celebration.
    cards[0]->transform()->SetLocalScale({2, 2, 2});
    const auto joined = Chain().Effects().size();
    // The tap has to land while cards are still joining, so that the scale check below covers both
    // cards in the chain and cards still waiting.
    ASSERT_GT(joined, 1u);
    ASSERT_LT(joined, cards.size());

    Tap();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_FALSE(manager->TouchArea->activeSelf());
    // Taken after the tap: five more seconds and a second tap may neither move a card nor run the
    // completion again.
    const auto stopped = Positions(cards);
    Advance(5);
    Tap();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Positions(cards), stopped);
    for (GameObject* card : cards) EXPECT_EQ(card->transform()->localScale(), scale) << card->name;
}

TEST_F(WinEffectManagerTest, TheChainRunsOnPastItsCompletionUntilStopped) {
    const auto cards = MakeCards(Waypoints);
    int completions = 0;
    manager->Play(cards, [&] { ++completions; });
    // A reference to the chain's own list, so its size grows as the loop below steps the engine.
    const auto& effects = Chain().Effects();
    while (effects.size() < cards.size()) engine::Step(Frame);
    // The completion comes one joining pause and LastDelayTime after the last card has joined
    // (the waits end on frames).
    const float pause = manager->PathData()->EnterTime * WinEffectPath::JoinPauseShare;
    // Stops two frames short of the expected moment, and the next Advance goes three frames past
    // it. That brackets the completion while allowing for waits that end on frame boundaries.
    Advance(pause + manager->PathData()->LastDelayTime - 2 * Frame);
    EXPECT_EQ(completions, 0);
    Advance(5 * Frame);
    EXPECT_EQ(completions, 1);

    // The chain has to keep moving after the completion, so the positions half a second apart must
    // differ.
    const auto before = Positions(cards);
    Advance(0.5f);
    EXPECT_TRUE(manager->IsPlaying());
    EXPECT_NE(Positions(cards), before);
    // The completion has run; a tap now only stops the chain.
    Tap();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(manager->IsPlaying());
}

TEST_F(WinEffectManagerTest, ATapWithNoCelebrationDoesNothing) {
    // Shown by hand, because it starts hidden and the tap would otherwise have nothing to hit.
    // Stop() is then called with nothing playing as well.
    manager->TouchArea->SetActive(true);
    Tap();
    manager->Stop();
    EXPECT_FALSE(manager->IsPlaying());
}

TEST_F(WinEffectManagerTest, CardViewsAreDrawnByTheirTargetWaypointAndTheSharedCounterIsKept) {
    std::vector<GameObject*> cards = MakeCards(Waypoints);
    std::vector<CardView*> views;
    for (GameObject* card : cards) {
        auto* view = card->AddComponent<CardView>();
        view->canvas = card->AddComponent<engine::Canvas>();
        views.push_back(view);
    }
    // Read before Play(), because the orders below are counted from this value and it must be the
    // same after Stop().
    const int counter = MonoUtils::CanvasSortingLayerId;
    manager->Play(cards, {});
    Advance(4.5f);
    const auto& effects = Chain().Effects();
    for (std::size_t i = 0; i < views.size(); ++i) {
        EXPECT_TRUE(views[i]->canvas->overrideSorting);
        // With a counter of 100, a card heading for waypoint 7 is drawn at order 107, so cards
        // further along the list of points lie on top.
        EXPECT_EQ(views[i]->canvas->sortingOrder, counter + effects[i]->ToIndex());
    }
    manager->Stop();
    EXPECT_EQ(MonoUtils::CanvasSortingLayerId, counter);
    // Stop() has to hand the canvases back to normal sorting, or the cards would keep the order of
    // their last waypoint.
    for (CardView* view : views) EXPECT_FALSE(view->canvas->overrideSorting);
}

TEST(WinEffectPathDefineTest, EveryFigureIsALoopOfFiftyTwoPointsThatFitsOnTheTable) {
    const auto& define = WinEffectPathDefine::Instance();
    const auto canvas = engine::Scene::Get().canvasSize();
    for (auto type : {WinEffectPathType::Star, WinEffectPathType::Club, WinEffectPathType::Diamond,
                      WinEffectPathType::Spade}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto data = define.GetPathData(type);
        ASSERT_EQ(data->WayPoints->size(), 52u);
        for (std::size_t i = 0; i < 52; ++i) {
            const Vec3 world = WinEffectPathDefine::FigureToWorld((*data->WayPoints)[i]);
            EXPECT_EQ(world.z, 0);
            // World coordinates are measured from the middle of the table, so the limit is half
            // the canvas once the point is scaled to canvas units.
            EXPECT_LE(std::abs(world.x) * engine::UnitsPerWorldUnit, canvas.x / 2);
            EXPECT_LE(std::abs(world.y) * engine::UnitsPerWorldUnit, canvas.y / 2);
            // No two neighbours coincide, the closing pair included: every segment has a direction.
            EXPECT_GT(((*data->WayPoints)[(i + 1) % 52] - (*data->WayPoints)[i]).Length(), 0.1f);
        }
    }
}

TEST(WinEffectPathDefineTest, TheDiamondWalksItsRhombusInThirteenStepsASide) {
    const auto data = WinEffectPathDefine::Instance().GetPathData(WinEffectPathType::Diamond);
    const auto& p = *data->WayPoints;
    // Corners are at 0, 13, 26 and 39, and the points between are rounded to two decimals: point 7
    // has x = 3.5 * 6 / 13 = 1.615, stored as 1.62, and y = 4.5 * 7 / 13 = 2.423, stored as 2.42.
    // Point 51 mirrors point 1 below the axis.
    const std::pair<std::size_t, Vec3> expected[] = {
        {0, {3.5f, 0, 100}}, {1, {3.23f, 0.35f, 100}}, {7, {1.62f, 2.42f, 100}}, {13, {0, 4.5f, 100}},
        {26, {-3.5f, 0, 100}}, {39, {0, -4.5f, 100}}, {51, {3.23f, -0.35f, 100}}};
    for (const auto& [index, point] : expected) {
        EXPECT_NEAR(p[index].x, point.x, 1e-4) << index;
        EXPECT_NEAR(p[index].y, point.y, 1e-4) << index;
        EXPECT_EQ(p[index].z, point.z) << index;
    }
}

TEST(WinEffectPathDefineTest, AValueOutsideTheFiguresGivesTheStar) {
    const auto& define = WinEffectPathDefine::Instance();
    const auto data = define.GetPathData(static_cast<WinEffectPathType>(9));
    // Compares the pointers and not the points: the fallback has to share the star's own list.
    EXPECT_EQ(data->WayPoints, define.StarWayPointsData);
    EXPECT_EQ(data->TimeInterval, define.StarPortraitTimeData.TimeInterval);
    EXPECT_EQ(define.GetPathData(WinEffectPathType::Spade)->WayPoints, define.SpadeWayPointsData);
}

}  // namespace
