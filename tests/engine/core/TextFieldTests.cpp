#include <functional>
#include <string>

#include "SceneFixture.h"
#include "engine/core/Image.h"
#include "engine/core/Text.h"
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

// A deal code longer than its field ran out of the box over the page. The label keeps to the
// field's line now and shows the end of the text while it has the focus, the typing going there.
TEST_F(TextFieldTest, ALongTextShowsItsEndWhileTheFieldHasTheFocusAndItsStartOtherwise) {
    Text* label = Box("Text", {0, 0}, {180, 40}, field->gameObject())->AddComponent<Text>();
    field->label = label;
    field->placeholder = "A code";
    field->SetText("");
    Box("Other", {0, 300}, {200, 60})->AddComponent<Image>()->gameObject()->AddComponent<TextField>();
    const std::string code = "rucBWpCiLRJHeysQKSGIPDmnz";
    const struct {
        const char* what;
        std::function<void()> act;
        std::string shown;
        TextOverflow overflow;
    } steps[] = {
        {"the placeholder", [] {}, "A code", TextOverflow::KeepStart},
        {"focused while empty: the placeholder from its start", [] { Click({0, 0}); }, "A code",
         TextOverflow::KeepStart},
        {"typed into", [&] { field->Type(code); }, code, TextOverflow::KeepEnd},
        {"another field takes the focus", [] { Click({0, 300}); }, code, TextOverflow::KeepStart},
        {"tapped again", [] { Click({0, 0}); }, code, TextOverflow::KeepEnd},
        {"emptied", [&] { field->SetText(""); }, "A code", TextOverflow::KeepStart},
        {"typed into again", [&] { field->Type(code); }, code, TextOverflow::KeepEnd},
        {"its page hidden", [&] { field->gameObject()->SetActive(false); }, code, TextOverflow::KeepStart},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        Frame();
        EXPECT_EQ(label->text, step.shown);
        EXPECT_EQ(label->overflow, step.overflow);
        RecordingRenderer drawn;
        scene().Draw(drawn);
        for (const TextDraw& text : drawn.texts) EXPECT_EQ(text.overflow, step.overflow) << "as drawn";
    }
}
