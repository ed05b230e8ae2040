/*
 * Checks how anchors, pivot, offsets, rotation and scale turn into sizes and world positions, and
 * how these survive a change of parent. Layout values are in canvas units, while position, corners
 * and TransformPoint give world units, 100 to 1, with the origin at the canvas centre. The setters
 * take effect at once: each test reads results straight after setting them, without running a
 * frame.
 */
#include <cmath>

#include "SceneFixture.h"

using namespace engine;

namespace {

// One tolerance serves several units: a thousandth of a world unit is a tenth of a canvas unit,
// but sizes are compared in canvas units and angles in degrees.
constexpr float Eps = 1e-3f;

void ExpectNear(Vec3 actual, Vec3 expected, float eps = Eps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

using RectTransformTest = SceneFixture;

// The inputs and size are in canvas units or fractions of the parent; world is in world units, a
// hundredth of that scale.
struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 size;        // expected rect size
    Vec3 world;       // expected world position of the pivot
};

}  // namespace

// The parent is 400 x 200 UI units, centred on the canvas (world origin).
TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectInsideItsParent) {
    // The parent spans -200 to 200 by -100 to 100. A corner anchor at (0, 0) is therefore (-200,
    // -100), and the offset (10, 20) puts the pivot at (-190, -80), or (-1.9, -0.8) in the world.
    // With stretched anchors sizeDelta is added to the parent's size: 400 - 40 = 360 and 200 - 20
    // = 180.
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {0, 0, 0}},
        {"corner anchor", {0, 0}, {0, 0}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {100, 50}, {-1.9f, -0.8f, 0}},
        {"corner pivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {100, 50}, {2, 1, 0}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {360, 180}, {0, 0, 0}},
        {"stretched, low pivot", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {400, 200}, {-2, -1, 0}},
        {"horizontal band", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {400, 30}, {0, 0.9f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene().Reset();
        GameObject* parent = Box("Parent", {0, 0}, {400, 200});
        RectTransform* rt = parent->AddChild("Child")->rect();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rt->SetSizeDelta(c.sizeDelta);
        EXPECT_NEAR(rt->size().x, c.size.x, Eps);
        EXPECT_NEAR(rt->size().y, c.size.y, Eps);
        ExpectNear(rt->position(), c.world);
        // Setting the world position back is a no-op on the layout.
        rt->SetPosition(rt->position());
        EXPECT_NEAR(rt->anchoredPosition().x, c.anchoredPosition.x, Eps);
        EXPECT_NEAR(rt->anchoredPosition().y, c.anchoredPosition.y, Eps);
    }
}

TEST_F(RectTransformTest, RootIsLaidOutInTheWholeCanvas) {
    scene().SetCanvasSizeFromWindow(1080, 2400);  // a taller phone
    EXPECT_FLOAT_EQ(scene().canvasHeight(), 2400);
    RectTransform* rt = scene().Create("Banner")->rect();
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 150});
    EXPECT_NEAR(rt->size().x, 1080, Eps);
    // The top edge of a 2400 high canvas is 1200 units above the centre. Corner 0 is the bottom
    // left, at 1200 - 150 = 1050, and corner 2 the top right.
    ExpectNear(rt->position(), {0, 12, 0});
    const auto corners = rt->GetWorldCorners();
    ExpectNear(corners[0], {-5.4f, 10.5f, 0});
    ExpectNear(corners[2], {5.4f, 12, 0});
    // A canvas without width is refused and the earlier size stays.
    scene().SetCanvasSize(0, 100);  // refused
    EXPECT_FLOAT_EQ(scene().canvasWidth(), 1080);
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    GameObject* parent = Box("Parent", {0, 0}, {400, 200});
    RectTransform* rt = parent->AddChild("Child")->rect();
    rt->StretchToParent();
    // The pivot is off centre on purpose: the offsets describe the corners, so the result must not
    // depend on where the pivot lies. Setting the max offset second must also leave the min corner
    // where it was.
    rt->SetPivot({0.25f, 0.75f});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vec2{-30, -40}));
    const auto corners = rt->GetWorldCorners();
    ExpectNear(corners[0], {-1.9f, -0.8f, 0});  // (-200 + 10, -100 + 20) / 100
    ExpectNear(corners[2], {1.7f, 0.6f, 0});    // (200 - 30, 100 - 40) / 100
}

TEST_F(RectTransformTest, PointsConvertThroughRotationAndScale) {
    GameObject* parent = Box("Parent", {100, 0}, {200, 200});
    parent->rect()->SetLocalEulerAngles({0, 0, 90});
    parent->rect()->SetLocalScale({2, 2, 1});
    GameObject* child = Box("Child", {50, 0}, {10, 10}, parent);
    // 50 units along the parent's x, turned to +y and doubled: 100 units up from (100, 0).
    ExpectNear(child->rect()->position(), {1, 1, 0});
    // The local point is in canvas units and the result in world units: 10 units, doubled and
    // turned to +y, add 0.2 to y.
    ExpectNear(child->rect()->TransformPoint({10, 0, 0}), {1, 1.2f, 0});
    ExpectNear(child->rect()->InverseTransformPoint({1, 1.2f, 0}), {10, 0, 0});
    ExpectNear(child->rect()->eulerAngles(), {0, 0, 90});
    ExpectNear(child->rect()->lossyScale(), {2, 2, 1});
    EXPECT_EQ(WorldToScreen(ScreenToWorld({100, 300})), (Vec2{100, 300}));
    // The screen's top left is (-540, 960) from the centre, as y points down on the screen and up
    // in the world.
    ExpectNear(ScreenToWorld({0, 0}), {-5.4f, 9.6f, 0});
}

TEST_F(RectTransformTest, SetParentKeepsWorldPlaceOrLocalValues) {
    GameObject* exchange = Box("Exchange", {-200, 300}, {100, 100});
    exchange->rect()->SetLocalEulerAngles({0, 0, 30});
    exchange->rect()->SetLocalScale({0.5f, 0.5f, 1});
    GameObject* card = Box("Card", {120, -80}, {144, 200});
    card->rect()->SetLocalEulerAngles({0, 0, 10});
    const Vec3 world = card->rect()->position();
    const auto corners = card->rect()->GetWorldCorners();

    // By default the world place is kept, so the local values are worked out anew: under a parent
    // turned by 30 degrees, a world angle of 10 becomes -20 locally.
    card->SetParent(exchange);
    ExpectNear(card->rect()->position(), world);
    ExpectNear(card->rect()->eulerAngles(), {0, 0, 10});
    const auto after = card->rect()->GetWorldCorners();
    for (int i = 0; i < 4; ++i) ExpectNear(after[i], corners[i]);

    // With false the local values stay and the world place changes. The angle of -20 reads back as
    // 340, and the local x, about 174 after undoing the parent's turn and half scale, is no longer
    // the 120 it started from.
    card->SetParent(nullptr, false);
    ExpectNear(card->rect()->localEulerAngles(), {0, 0, 340});
    EXPECT_NE(card->rect()->position().x, world.x) << "local values kept, so it moves on screen";
}

TEST_F(RectTransformTest, WorldRotationRoundTripsThroughParents) {
    GameObject* parent = scene().Create("P");
    parent->rect()->SetLocalEulerAngles({0, 0, 45});
    RectTransform* rt = parent->AddChild("C")->rect();
    // The world rotation has to be converted through the parent's 45 degrees on the way in and
    // back on the way out, here with turns about two axes.
    rt->SetEulerAngles({0, 60, 10});
    ExpectNear(rt->eulerAngles(), {0, 60, 10});
}
