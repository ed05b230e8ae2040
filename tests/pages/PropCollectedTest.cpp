/*
 * Posts reward amounts on the bus and follows the items that fly to the experience bar or the wand
 * button. Each amount is turned into a number of items, which launch one Pause apart; LandingWait
 * after the last launch an update event asks for the redraw. Items stay in PropMaps under their
 * kind and are used again, so their number is the size of the pool, not of the current flight.
 * SetUp must publish both targets through MonoUtils before an amount is posted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "pages/PropCollected.h"
#include "platform/MonoUtils.h"
#include "table/CurveTemplate.h"

namespace {

constexpr float Pause = PropCollected::LaunchPause;

// Serves as the template for both kinds; each call adds a new child to the given parent.
engine::GameObject* Item(engine::GameObject* parent) { return parent->AddChild("Item"); }

class PropCollectedTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::GameObject* object = Make("PropCollected");
        object->transform()->SetSizeDelta({1080, 1920});
        flight = object->AddComponent<PropCollected>();
        flight->PropsTemplates = {Item, Item};
        flight->MagicMoveCurve = &CurveTemplate::Asset(View::Effect::CurveName::MagicMoveCurve);
        // The targets lie in opposite corners, so an item sent to the wrong one misses by far more
        // than the tolerance in ExpectAt.
        crown = Target("Crown", {-300, 800});
        wand = Target("Wand", {250, -850});
        MonoUtils::Crown = crown;
        MonoUtils::MagicWind = wand;
        RecordEvents();
    }

    engine::RectTransform* Target(const char* name, engine::Vec2 at) {
        engine::RectTransform* rect = Make(name)->transform();
        rect->SetAnchoredPosition(at);
        return rect;
    }

    // A kind that has never flown has no entry and counts as 0; looking it up with find leaves the
    // map unchanged.
    [[nodiscard]] std::size_t Items(const char* kind) const {
        const auto found = flight->PropMaps.find(kind);
        return found == flight->PropMaps.end() ? 0 : found->second.size();
    }
    // Uses at(), which throws when the kind or index is missing, so check Items first.
    [[nodiscard]] engine::GameObject* ItemAt(const char* kind, std::size_t index) const {
        return flight->PropMaps.at(kind).at(index);
    }

    // Compares positions in world space, since item and target hang under different parents.
    static void ExpectAt(const engine::GameObject* item, const engine::RectTransform* target) {
        EXPECT_NEAR(item->transform()->position().x, target->position().x, 1e-3f);
        EXPECT_NEAR(item->transform()->position().y, target->position().y, 1e-3f);
    }

    PropCollected* flight = nullptr;
    engine::RectTransform* crown = nullptr;
    engine::RectTransform* wand = nullptr;
};

TEST_F(PropCollectedTest, OneCrownFliesPerFiftyAndTheBarRedrawsAfterTheLast) {
    struct Case {
        int amount;
        std::size_t items;
    };
    // Whole fifties count and the rest is dropped: 120 gives 2 crowns, 49 gives none.
    for (const Case c : {Case{120, 2}, Case{49, 0}, Case{50, 1}, Case{100, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.amount);
        RecordEvents();
        UBus::Post(UBusEventType::ADD_EXP_AMOUNT, c.amount);
        // The redraw is due one Pause per crown plus LandingWait after the post; with no crowns,
        // LandingWait alone remains and the redraw still comes. The checks fall 0.05 s before and
        // after that time.
        const float redraw = Pause * static_cast<float>(c.items) + PropCollected::LandingWait;
        Advance(redraw - 0.05f);
        EXPECT_EQ(Items(PropCollected::ExpKind), c.items);
        EXPECT_EQ(Posted(UBusEventType::UPDATE_EXP_AMOUNT), 0);
        Advance(0.1f);
        EXPECT_EQ(Posted(UBusEventType::UPDATE_EXP_AMOUNT), 1);
        EXPECT_EQ(Posted(UBusEventType::UPDATE_MAGICWAND_AMOUNT), 0);
        // Empties the pool, or the next case would count the crowns of this one.
        flight->PropMaps.clear();
    }
}

TEST_F(PropCollectedTest, CrownsLaunchOneAfterAnotherLargeAndLandSmallOnTheBar) {
    UBus::Post(UBusEventType::ADD_EXP_AMOUNT, 100);
    // Even the first crown waits one Pause: nothing is there 0.02 s before it, and one crown 0.02
    // s after.
    Advance(Pause - 0.02f);
    EXPECT_EQ(Items(PropCollected::ExpKind), 0u);
    Advance(0.04f);
    ASSERT_EQ(Items(PropCollected::ExpKind), 1u);
    EXPECT_TRUE(ItemAt(PropCollected::ExpKind, 0)->activeSelf());
    // The wide tolerance allows for the crown having begun to shrink in the 0.02 s since launch.
    EXPECT_NEAR(ItemAt(PropCollected::ExpKind, 0)->transform()->localScale().x, PropCollected::CrownStartScale, 0.2f);
    Advance(Pause);
    EXPECT_EQ(Items(PropCollected::ExpKind), 2u);
    Advance(1.2f);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ExpectAt(ItemAt(PropCollected::ExpKind, i), crown);
        EXPECT_FLOAT_EQ(ItemAt(PropCollected::ExpKind, i)->transform()->localScale().x, 1);
    }
}

TEST_F(PropCollectedTest, WandsFlyToTheWandButtonThenTheMenuRedraws) {
    // For wands the amount is the number of items, so 2 means two wands, not a share of fifty.
    UBus::Post(UBusEventType::ADD_MAGICWAND_AMOUNT, 2);
    Advance(2 * Pause + PropCollected::LandingWait - 0.05f);
    EXPECT_EQ(Items(PropCollected::MagicKind), 2u);
    EXPECT_EQ(Items(PropCollected::ExpKind), 0u);
    EXPECT_EQ(Posted(UBusEventType::UPDATE_MAGICWAND_AMOUNT), 0);
    Advance(0.1f);
    EXPECT_EQ(Posted(UBusEventType::UPDATE_MAGICWAND_AMOUNT), 1);
    EXPECT_EQ(Posted(UBusEventType::UPDATE_EXP_AMOUNT), 0);
    // The redraw comes before the last wand has settled, so more time passes before the landing is
    // checked.
    Advance(0.5f);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ExpectAt(ItemAt(PropCollected::MagicKind, i), wand);
        EXPECT_FLOAT_EQ(ItemAt(PropCollected::MagicKind, i)->transform()->localScale().x, PropCollected::WandEndScale);
    }
}

TEST_F(PropCollectedTest, ItemsAreReusedAndPutBackAtTheStart) {
    UBus::Post(UBusEventType::ADD_EXP_AMOUNT, 100);
    Advance(3);
    engine::GameObject* first = ItemAt(PropCollected::ExpKind, 0);
    UBus::Post(UBusEventType::ADD_EXP_AMOUNT, 50);
    Advance(Pause + 0.01f);
    // 100 made two crowns and 50 needs one, so the pool stays at 2 and the first crown flies
    // again.
    EXPECT_EQ(Items(PropCollected::ExpKind), 2u);
    EXPECT_EQ(ItemAt(PropCollected::ExpKind, 0), first);
    EXPECT_TRUE(first->activeSelf());
    const engine::Vec2 start = first->transform()->anchoredPosition();
    // The start height may vary between 60 and 180, while the bar is at 800.
    EXPECT_NEAR(start.y, 120, 60) << "the new flight starts near its start point, not at the bar";
}

TEST_F(PropCollectedTest, AnAmountThatIsNoNumberFliesNothing) {
    // Neither a string nor a missing payload counts as a number. Not even the redraw follows,
    // whereas an amount of 0 does cause one.
    UBus::Post(UBusEventType::ADD_EXP_AMOUNT, std::string("120"));
    UBus::Post(UBusEventType::ADD_MAGICWAND_AMOUNT);
    Advance(2);
    EXPECT_TRUE(flight->PropMaps.empty());
    EXPECT_EQ(Posted(UBusEventType::UPDATE_EXP_AMOUNT), 0);
    EXPECT_EQ(Posted(UBusEventType::UPDATE_MAGICWAND_AMOUNT), 0);
}

}  // namespace
