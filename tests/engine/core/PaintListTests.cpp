#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Raycast.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

class PaintListTest : public SceneFixture {
protected:
    // A 100 x 100 picture at the canvas centre, named by its sprite.
    static GameObject* Picture(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = Box(name, {0, 0}, {100, 100}, parent);
        o->AddComponent<Image>()->sprite = name;
        return o;
    }
    static void Override(GameObject* o, int order) {
        auto* canvas = o->AddComponent<Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
    }
    static Names Drawn() {
        RecordingRenderer r;
        scene().Draw(r);
        return r.sprites;
    }
    static Names Hit(Vec2 screen) {
        Names names;
        for (const auto& hit : RaycastAll(screen)) names.push_back(hit.gameObject->name);
        return names;
    }
};

}  // namespace

TEST_F(PaintListTest, NestedSortingOverridesOrderDrawingAndHitsAlike) {
    GameObject* table = scene().Create("Table");
    Picture("A", table);
    GameObject* b = Picture("B", table);
    Override(b, 5);
    Picture("B1", b);
    GameObject* b2 = Picture("B2", b);
    Override(b2, 2);
    Picture("B2a", b2);
    GameObject* c = Picture("C", table);
    c->AddComponent<Canvas>()->sortingOrder = 9;  // no override: the order is not used
    GameObject* d = Picture("D", table);
    Override(d, 7);
    d->GetComponent<Canvas>()->SetEnabled(false);  // a disabled override does not count
    GameObject* top = Picture("Top");
    Override(top, -1);

    const Names drawn = Drawn();
    EXPECT_EQ(drawn, (Names{"Top", "A", "C", "D", "B2", "B2a", "B", "B1"}));
    const Names hits = Hit(Screen(0, 0));
    EXPECT_EQ(hits, Names(drawn.rbegin(), drawn.rend())) << "what is seen on top is what is touched";

    b->SetAsFirstSibling();  // sibling order matters only within one sorting order
    c->SetAsFirstSibling();
    EXPECT_EQ(Drawn(), (Names{"Top", "C", "A", "D", "B2", "B2a", "B", "B1"}));
}

TEST_F(PaintListTest, InactiveAndDisabledGraphicsAreNeitherDrawnNorHit) {
    Picture("Shown");
    Picture("Hidden")->SetActive(false);
    Picture("Disabled")->GetComponent<Image>()->SetEnabled(false);
    GameObject* parentOff = scene().Create("Off");
    Picture("UnderOff", parentOff);
    parentOff->SetActive(false);
    EXPECT_EQ(Drawn(), (Names{"Shown"}));
    EXPECT_EQ(Hit(Screen(0, 0)), (Names{"Shown"}));
}

TEST_F(PaintListTest, GroupOpacityMultipliesDownTheTree) {
    GameObject* outer = scene().Create("Outer");
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = outer->AddChild("Inner");
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* pic = Picture("Pic", inner);
    auto* image = pic->GetComponent<Image>();
    image->color = {1, 0, 0, 0.8f};
    image->tint = {0.5f, 1, 1, 1};
    auto* label = Box("Label", {0, 0}, {200, 40}, outer)->AddComponent<Text>();
    label->text = "<b>Hi</b>";
    label->color = {0, 0, 1, 1};

    RecordingRenderer r;
    scene().Draw(r);
    ASSERT_EQ(r.images.size(), 1u);
    EXPECT_FLOAT_EQ(r.images[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(r.images[0].color.r, 0.5f);
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_FLOAT_EQ(r.texts[0].color.a, 0.5f);
    ASSERT_EQ(r.texts[0].runs.size(), 1u);
    EXPECT_TRUE(r.texts[0].runs[0].bold);
    EXPECT_EQ(r.canvas, (Vec2{1080, 1920}));
}

TEST_F(PaintListTest, CornersAreCanvasPointsAfterRotation) {
    GameObject* o = Box("Card", {100, 0}, {200, 100});
    o->rect()->SetLocalEulerAngles({0, 0, 90});
    o->AddComponent<Image>();
    RecordingRenderer r;
    scene().Draw(r);
    ASSERT_EQ(r.images.size(), 1u);
    const Corners& c = r.images[0].corners;
    // Bottom-left (-100, -50) turned a quarter counter-clockwise is (50, -100) from the centre.
    EXPECT_NEAR(c[0].x, 540 + 100 + 50, 1e-3);
    EXPECT_NEAR(c[0].y, 960 + 100, 1e-3);
    EXPECT_NEAR(c[2].x, 540 + 100 - 50, 1e-3);
    EXPECT_NEAR(c[2].y, 960 - 100, 1e-3);
}

// A label inside a page that zooms in must grow with its box, not keep its full size.
TEST_F(PaintListTest, TextSizeFollowsTheScaleOnTheCanvas) {
    GameObject* page = Box("Page", {0, 0}, {400, 400});
    page->rect()->SetLocalScale({0.5f, 0.5f, 1});
    auto* label = Box("Label", {0, 0}, {200, 40}, page)->AddComponent<Text>();
    label->text = "Hi";
    label->fontSize = 40;
    RecordingRenderer r;
    scene().Draw(r);
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_FLOAT_EQ(r.texts[0].fontSize, 20);
}

namespace {
void Slice(GameObject* object, const char* sprite, float corner, float spriteCorner) {
    auto* image = object->AddComponent<Image>();
    image->sprite = sprite;
    image->sliced = true;
    image->sliceCorner = corner;
    image->sliceSpriteCorner = spriteCorner;
}
}  // namespace

// A rounded panel keeps its corners however large it is drawn; a small one shares them out.
TEST_F(PaintListTest, SlicedImageKeepsItsCornersAndStretchesTheRest) {
    struct Case {
        Vec2 size;
        float drawnCorner;       // UI units of each corner part
        std::size_t parts;       // parts with any area
        float spriteCorner;      // share of the sprite in each corner part
    };
    const Case cases[] = {
        {{400, 200}, 50, 9, 0.25f},
        {{60, 60}, 30, 4, 0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.x);
        scene().Reset();
        Slice(Box("Panel", {0, 0}, c.size), "panel", 50, 0.25f);
        RecordingRenderer r;
        scene().Draw(r);
        ASSERT_EQ(r.images.size(), c.parts);
        // The first part is the bottom-left corner: its own size on screen, its share of the sprite.
        const ImageDraw& corner = r.images.front();
        EXPECT_NEAR(corner.corners[2].x - corner.corners[1].x, c.drawnCorner, 1e-3);
        EXPECT_NEAR(corner.corners[0].y - corner.corners[1].y, c.drawnCorner, 1e-3);
        EXPECT_NEAR(corner.uv.width, c.spriteCorner, 1e-5);
        EXPECT_NEAR(corner.uv.x, 0, 1e-5);
        // The last part is the top-right corner, ending at the sprite's far edges.
        const ImageDraw& last = r.images.back();
        EXPECT_NEAR(last.uv.x + last.uv.width, 1, 1e-5);
        EXPECT_NEAR(last.uv.y + last.uv.height, 1, 1e-5);
    }
}

// A pill button's picture is wide: its corners took a quarter of its width, so its round ends
// came out stretched into ovals.
TEST_F(PaintListTest, SlicedWideSpriteKeepsItsCornersSquareInThePicture) {
    Image::SetSpriteSizeLookup([](std::string_view name) -> std::optional<Vec2> {
        if (name == "pill") return Vec2{320, 120};
        return std::nullopt;
    });
    Slice(Box("Pill", {0, 0}, {800, 130}), "pill", 65, 0.5f);
    RecordingRenderer r;
    scene().Draw(r);
    ASSERT_EQ(r.images.size(), 6u) << "two rows of corners and edges, no middle row";
    const ImageDraw& corner = r.images.front();
    EXPECT_NEAR(corner.uv.width * 320, 60, 1e-3);
    EXPECT_NEAR(corner.uv.height * 120, 60, 1e-3);
    EXPECT_NEAR(corner.corners[2].x - corner.corners[1].x, 65, 1e-3);
    Image::SetSpriteSizeLookup({});
}

TEST_F(PaintListTest, PreserveAspectAndNativeSizeUseTheSpriteSize) {
    Image::SetSpriteSizeLookup([](std::string_view name) -> std::optional<Vec2> {
        if (name == "wide") return Vec2{200, 100};
        return std::nullopt;
    });
    GameObject* o = Box("Pic", {0, 0}, {100, 100});
    auto* image = o->AddComponent<Image>();
    image->sprite = "wide";
    image->preserveAspect = true;
    RecordingRenderer r;
    scene().Draw(r);
    ASSERT_EQ(r.images.size(), 1u);
    EXPECT_NEAR(r.images[0].corners[0].y - r.images[0].corners[1].y, 50, 1e-3) << "letterboxed to 100 x 50";

    image->SetNativeSize();
    EXPECT_EQ(o->rect()->size(), (Vec2{200, 100}));
    image->sprite = "unknown";
    image->SetNativeSize();
    EXPECT_EQ(o->rect()->size(), (Vec2{200, 100}));
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    Image::SetSpriteSizeLookup({});
}
