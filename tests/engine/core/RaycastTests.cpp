/*
 * Checks which graphics a screen point hits and what each hit reports. The tests build targets
 * with the fixture's Box, turn or scale them, and give RaycastAll a canvas point converted by
 * Screen. Hits come back topmost first, with world positions at 100 canvas units to one world
 * unit. No test here runs a frame, so a raycast has to see changes to the scene as soon as they
 * are made.
 */
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Raycast.h"

using namespace engine;

namespace {

class RaycastTest : public SceneFixture {
protected:
    static GameObject* Target(Vec2 at, Vec2 size, Vec3 euler = {}, Vec3 scale = {1, 1, 1}) {
        GameObject* o = Box("T", at, size);
        o->rect()->SetLocalEulerAngles(euler);
        o->rect()->SetLocalScale(scale);
        o->AddComponent<Image>();
        return o;
    }
};

struct HitCase {
    const char* what;
    Vec3 euler, scale;
    Vec2 point;  // canvas space
    bool hit;
};

}  // namespace

// A 100 x 100 target at the centre, turned and scaled.
TEST_F(RaycastTest, RotationAndScaleDecideWhatIsHit) {
    // The points sit close to an edge on either side. Turned 45 degrees, the square reaches 70.7
    // along the x axis, so 65 hits, while (45, 45) is 63.6 out in a direction where the side is
    // only 50 away. Turned 60 degrees about y, the half width shrinks to 50 * cos 60 = 25, so 20
    // hits and 30 misses.
    const HitCase cases[] = {
        {"plain, inside", {}, {1, 1, 1}, {45, 45}, true},
        {"plain, outside", {}, {1, 1, 1}, {55, 0}, false},
        {"diamond, along an axis", {0, 0, 45}, {1, 1, 1}, {65, 0}, true},
        {"diamond, old corner", {0, 0, 45}, {1, 1, 1}, {45, 45}, false},
        {"stretched, far along x", {}, {3, 1, 1}, {140, 0}, true},
        {"stretched, beyond y", {}, {3, 1, 1}, {0, 60}, false},
        {"flipped half way, inside", {0, 60, 0}, {1, 1, 1}, {20, 0}, true},
        {"flipped half way, foreshortened", {0, 60, 0}, {1, 1, 1}, {30, 0}, false},
        {"edge-on", {0, 90, 0}, {1, 1, 1}, {0, 0}, false},
        {"scaled to nothing", {}, {0, 0, 1}, {0, 0}, false},
        {"mirrored", {}, {-1, 1, 1}, {-45, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, targets of earlier cases would stay in the scene and could take the hit.
        scene().Reset();
        Target({0, 0}, {100, 100}, c.euler, c.scale);
        EXPECT_EQ(!RaycastAll(Screen(c.point.x, c.point.y)).empty(), c.hit);
    }
}

TEST_F(RaycastTest, HitCarriesTheWorldPositionOnTheGraphicsPlane) {
    GameObject* moved = Target({100, 50}, {100, 100});
    auto hits = RaycastAll(Screen(110, 40));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject, moved);
    EXPECT_NEAR(hits[0].worldPosition.x, 1.1f, 1e-4);
    EXPECT_NEAR(hits[0].worldPosition.y, 0.4f, 1e-4);
    EXPECT_EQ(hits[0].screenPosition, Screen(110, 40));

    scene().Reset();
    Target({0, 0}, {100, 100}, {0, 60, 0});
    hits = RaycastAll(Screen(20, 0));
    ASSERT_EQ(hits.size(), 1u);
    // 40 units along the flipped card's x, which points 60 degrees into the screen.
    EXPECT_NEAR(hits[0].worldPosition.x, 0.2f, 1e-4);
    // Depth is -40 * sin 60 / 100, so into the screen is negative z.
    EXPECT_NEAR(hits[0].worldPosition.z, -0.3464f, 1e-3);
}

TEST_F(RaycastTest, SkipsWhatCannotTakeHits) {
    GameObject* shown = Target({0, 0}, {100, 100});
    Target({0, 0}, {100, 100})->GetComponent<Image>()->raycastTarget = false;
    Target({0, 0}, {0, 100});  // zero width
    GameObject* grouped = scene().Create("Group");
    grouped->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Target({0, 0}, {100, 100})->SetParent(grouped);
    GameObject* disabledGroup = scene().Create("DisabledGroup");
    auto* group = disabledGroup->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    // Once disabled, the group's blocksRaycasts = false no longer counts, and the child below it
    // can be hit.
    group->SetEnabled(false);
    GameObject* underDisabled = Target({0, 0}, {100, 100});
    underDisabled->SetParent(disabledGroup);

    const auto hits = RaycastAll(Screen(0, 0));
    ASSERT_EQ(hits.size(), 2u);
    // The target in the later root is drawn on top, so it comes first.
    EXPECT_EQ(hits[0].gameObject, underDisabled);
    EXPECT_EQ(hits[1].gameObject, shown);
}
