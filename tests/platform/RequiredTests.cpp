// The tests' checked lookups (support/Required.h), here because this is the lowest test program
// that links the type names they report.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Image.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "support/Required.h"

using engine::GameObject;

namespace {

// The scene is shared by the whole program, so it is reset before and after each test. The card
// starts without an Image or Text, and its only child is inactive, which lets one test look for
// missing pieces and the other for a piece on a hidden child.
class RequiredTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Get().Reset();
        card = engine::Scene::Get().Create("card");
        face = card->AddChild("face");
        face->SetActive(false);
    }
    void TearDown() override { engine::Scene::Get().Reset(); }

    GameObject* card = nullptr;
    GameObject* face = nullptr;
};

TEST_F(RequiredTest, AMissingPieceFailsWithItsName) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> look;
        GameObject* object;
        const char* message;
    };
    // The last case ignores its object: it hands Required a null pointer, and the message repeats
    // the description given by the caller.
    const Case cases[] = {
        {"no such component", [](GameObject* o) { (void)ComponentOf<engine::Image>(o); }, card,
         "missing: Image on 'card'"},
        {"no object at all", [](GameObject* o) { (void)ComponentOf<engine::Image>(o); }, nullptr,
         "missing: an object to hold Image"},
        {"nothing below either", [](GameObject* o) { (void)ComponentBelow<engine::Text>(o); }, card,
         "missing: Text on or below 'card'"},
        {"a null instance", [](GameObject*) { (void)Required<engine::Text>(nullptr, "the banner's text"); }, card,
         "missing: the banner's text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.look(c.object);
            // Reached only when the lookup returns without throwing. The failure does not end the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "nothing was reported";
        } catch (const MissingInTest& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(RequiredTest, APresentPieceIsTheOneTheObjectHolds) {
    auto* picture = card->AddComponent<engine::Image>();
    auto* label = face->AddComponent<engine::Text>();
    // The lookups return references, so comparing addresses proves it is the same component and
    // not an equal one.
    EXPECT_EQ(&ComponentOf<engine::Image>(card), picture);
    EXPECT_EQ(&ComponentBelow<engine::Text>(card), label) << "an inactive child counts";
    EXPECT_EQ(&Required(label, "the label"), label);
}

}  // namespace
