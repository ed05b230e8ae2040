// Key presses: their names as scripts write them, and their delivery by the frame's input in
// arrival order with the pointer events, to active handlers only.
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/Component.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Image.h"
#include "engine/core/Keys.h"

namespace {

using engine::Key;
using engine::KeyPress;

// When known is false the reader must refuse the text, and press and name are not looked at.
struct NameCase {
    const char* text;
    bool known;
    // The flags after the key are Ctrl and then Shift.
    KeyPress press;
    const char* name;  // what KeyName gives back
};

TEST(KeyNames, ReadModifiersAndNamesCaseBlind) {
    // Modifiers may be read in either order but are written Ctrl first, so "Shift+Ctrl+Z" comes
    // back as "Ctrl+Shift+Z". A missing key, a repeated modifier, an unlisted key and a trailing
    // space are each refused.
    const NameCase cases[] = {
        {"Left", true, {Key::Left, false, false}, "Left"},
        {"enter", true, {Key::Enter, false, false}, "Enter"},
        {"a", true, {Key::A, false, false}, "A"},
        {"Ctrl+Z", true, {Key::Z, true, false}, "Ctrl+Z"},
        {"ctrl+z", true, {Key::Z, true, false}, "Ctrl+Z"},
        {"Shift+Tab", true, {Key::Tab, false, true}, "Shift+Tab"},
        {"Shift+Ctrl+Z", true, {Key::Z, true, true}, "Ctrl+Shift+Z"},
        {"Ctrl+", false, {}, ""},
        {"Ctrl+Ctrl+Z", false, {}, ""},
        {"Q", false, {}, ""},
        {"", false, {}, ""},
        {"Left ", false, {}, ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto press = engine::ParseKeyName(c.text);
        // This has to be an ASSERT: it leaves the test on a mismatch, before an empty result could
        // be dereferenced below.
        ASSERT_EQ(press.has_value(), c.known);
        if (!c.known) continue;
        EXPECT_EQ(*press, c.press);
        EXPECT_EQ(engine::KeyName(*press), c.name);
        EXPECT_EQ(engine::ParseKeyName(engine::KeyName(*press)), press) << "a name reads back as itself";
    }
}

// Writes every key and every pointer down it gets into one shared log.
class Listener : public engine::Component, public engine::IKeyHandler, public engine::IPointerDownHandler {
public:
    // Points at the fixture's log and must be set before the first event arrives, since the
    // handlers use it unchecked.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void OnKey(const KeyPress& press) override { log->push_back(tag + ":" + engine::KeyName(press)); }
    void OnPointerDown(engine::PointerEventData&) override { log->push_back(tag + ":down"); }
};

class KeyInputTest : public SceneFixture {
protected:
    Listener* Add(const std::string& tag) {
        // The box is 4000 units each way around the centre and so covers the whole 1080 x 1920
        // canvas; the image is what lets a pointer hit it.
        engine::GameObject* object = Box(tag, {0, 0}, {4000, 4000});
        object->AddComponent<engine::Image>();
        auto* listener = object->AddComponent<Listener>();
        listener->log = &log;
        listener->tag = tag;
        return listener;
    }
    void TearDown() override {
        // Both are singletons that outlive a test, so queued events and presses still held would
        // otherwise reach the next one.
        engine::Input::Get().Reset();
        engine::EventSystem::Get().Reset();
        SceneFixture::TearDown();
    }
    std::vector<std::string> log;
};

TEST_F(KeyInputTest, KeysAndPointersArriveInOrderToActiveHandlersOnly) {
    Add("front");
    Listener* off = Add("off");
    off->gameObject()->SetActive(false);
    auto& input = engine::Input::Get();
    input.PushKey({Key::Left});
    // Half the canvas size is its centre, inside both listeners' boxes, so only the inactive state
    // keeps "off" out of the log. The press sits between two keys to show that both kinds share
    // one queue.
    input.PushPointerDown(scene().canvasSize() / 2);
    input.PushKey({Key::Z, true});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"front:Left", "front:down", "front:Ctrl+Z"}));
}

// A handler that switches another one off before that one's turn.
class Switcher : public engine::Component, public engine::IKeyHandler {
public:
    engine::GameObject* other = nullptr;
    void OnKey(const KeyPress&) override { other->SetActive(false); }
};

TEST_F(KeyInputTest, AHandlerSwitchedOffDuringAPressIsSkipped) {
    // Created before the listener so that it gets the key first; in the other order the listener
    // would already have logged the press.
    auto* switcher = scene().Create("Switcher")->AddComponent<Switcher>();
    switcher->other = Add("later")->gameObject();
    // The listener is still active when the press is queued, so its state has to be checked at its
    // own turn, not when the frame starts.
    engine::Input::Get().PushKey({Key::Enter});
    Frame();
    EXPECT_TRUE(log.empty());
}

}  // namespace
