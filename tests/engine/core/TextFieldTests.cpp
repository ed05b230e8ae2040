#include <functional>

#include "SceneFixture.h"
#include "engine/core/Image.h"
#include "engine/core/TextField.h"

using namespace engine;

namespace {

class TextFieldTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameObject* box = Box("Field", {0, 0}, {200, 60});
        box->AddComponent<Image>();
        field = box->AddComponent<TextField>();
        Box("Label", {-50, 0}, {80, 40}, box)->AddComponent<Image>();
    }
    static void Click(Vec2 at) {
        Input::Get().PushPointerDown(Screen(at.x, at.y));
        Input::Get().PushPointerUp(Screen(at.x, at.y));
        Frame();
    }

    TextField* field = nullptr;
};

struct AtCase {
    const char* what;
    std::function<void(TextField&)> arrange;
    Vec2 point;  // canvas space
    bool onField;
};

}  // namespace

// The phone's keyboard opens where the page asks At during the touch; the game's own tap comes
// a frame later. The two must agree, or the keyboard opens for a tap that focuses nothing (a
// panel over the field) or stays shut for one that focuses it.
TEST_F(TextFieldTest, AtFindsTheFieldATapFocuses) {
    const AtCase cases[] = {
        {"on the field", [](TextField&) {}, {80, 20}, true},
        {"on the field's label", [](TextField&) {}, {-50, 0}, true},
        {"beside the field", [](TextField&) {}, {120, 0}, false},
        {"under a panel drawn over it",
         [](TextField&) { Box("Banner", {0, 0}, {300, 30})->AddComponent<Image>(); }, {0, 0}, false},
        {"beside that panel", [](TextField&) { Box("Banner", {0, 0}, {300, 30})->AddComponent<Image>(); }, {0, 25},
         true},
        {"on a hidden page", [](TextField& f) { f.gameObject()->SetActive(false); }, {0, 0}, false},
        {"switched off", [](TextField& f) { f.SetEnabled(false); }, {0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.arrange(*field);
        Frame();
        EXPECT_EQ(TextField::At(Screen(c.point.x, c.point.y)), c.onField ? field : nullptr);
        Click(c.point);
        EXPECT_EQ(TextField::Focused(), c.onField ? field : nullptr);
    }
}

TEST_F(TextFieldTest, SubmitRunsWhatTheFieldWasGiven) {
    field->Submit();  // nothing given: nothing happens
    int submitted = 0;
    field->onSubmit = [&] { ++submitted; };
    field->Submit();
    EXPECT_EQ(submitted, 1);
}
