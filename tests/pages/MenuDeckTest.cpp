/*
 * Drives the menu bar with its three props by button names and bus events, then checks counts,
 * badges, popups and propEnable, the flag that lets clicks through. A test usually calls Build,
 * then LayOut, since clicks do nothing until PROPDECK_ENABLE has been posted. The counts sit in
 * the shared record behind Game(), so values the first frame should show are set before Build.
 * Time passes only through engine::Step and Advance. Saved() throws the in-memory records away, so
 * it belongs at the end of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "MenuNoticeFixture.h"
#include "board/ActionRecord.h"
#include "engine/core/Button.h"
#include "engine/core/RectTransform.h"
#include "pages/MainMenuDeck.h"
#include "platform/MonoUtils.h"
#include "table/Tableau.h"

namespace {

class MenuDeckTest : public MenuFixture {
protected:
    // The bar with its three prop items, the undo record and the popup manager; one frame
    // passes so that the bar's first-frame set-up has run.
    void Build() {
        manager = NoticeManager();
        record = Make("ActionRecord")->AddComponent<ActionRecord>();
        from = Make("From")->AddComponent<Tableau>();
        to = Make("To")->AddComponent<Tableau>();
        engine::GameObject* bar = Make("MainMenuDeck");
        // Starting at HiddenY gives the slide test a known place to measure from.
        bar->transform()->SetAnchoredPosition({0, MainMenuDeck::HiddenY});
        deck = bar->AddComponent<MainMenuDeck>();
        deck->popupManager = manager;
        // The order must follow the values of PropType, because Item() casts the type to an index
        // into PropItems. The array holds three names, so PropItems must not be longer than that.
        const char* names[] = {"MagicWand", "Hint", "Undo"};
        for (std::size_t i = 0; i < deck->PropItems.size(); ++i) {
            engine::GameObject* button = Make(names[i], bar);
            button->AddComponent<engine::Button>();
            auto* item = button->AddComponent<PropItem>();
            item->EnableIcon = Make("Enable", button);
            item->DisableIcon = Make("Disable", button);
            item->PropAmount = Make("Amount", button);
            MakeText("Text", item->PropAmount);
            deck->PropItems[i] = item;
        }
        // Recording starts before the first frame, so anything posted during set-up would be seen
        // as well; the first test relies on this when it expects no events.
        RecordEvents();
        // A step of zero seconds runs the frame without using up any slide or lock time.
        engine::Step(0);
    }
    void LayOut() { UBus::Post(UBusEventType::PROPDECK_ENABLE); }
    // The move carries no cards: the undo tests need an entry in the record, not a change on the
    // tables.
    void PushMove() { record->Push(MoveAction(from, to, {})); }

    [[nodiscard]] PropItem* Item(PropType type) const { return deck->PropItems[static_cast<std::size_t>(type)]; }
    [[nodiscard]] std::string Badge(PropType type) const {
        return ComponentBelow<engine::Text>(Item(type)->PropAmount).text;
    }
    [[nodiscard]] bool NoticeOpen() const { return manager->WidgetPopUp(PopupWidget::MagicWandNotice); }
    // The counts as a fresh start-up would read them back from the save store.
    static GamePersister Saved() {
        // Dropping the records first forces Game() to load again, so a count that was changed but
        // not saved would show up here. The result is a copy and stays valid after later resets.
        DropRecords();
        return Game();
    }

    PopupManager* manager = nullptr;
    ActionRecord* record = nullptr;
    Tableau* from = nullptr;
    Tableau* to = nullptr;
    MainMenuDeck* deck = nullptr;
};

TEST_F(MenuDeckTest, FirstFrameShowsTheCountsAndIgnoresClicksUntilTheDealIsLaidOut) {
    // Set before Build, so the first frame already has to turn a count of 0 into a plus sign.
    Game().MagicCount = 0;
    Build();
    EXPECT_EQ(Badge(PropType::MagicWand), "+");
    EXPECT_EQ(Badge(PropType::Hint), "2");
    EXPECT_EQ(Badge(PropType::Undo), "10");
    EXPECT_FALSE(deck->propEnable);
    EXPECT_FALSE(deck->UndoEnable());
    EXPECT_FALSE(Item(PropType::Undo)->Enable());
    EXPECT_FALSE(Item(PropType::MagicWand)->Enable()) << "no deal won yet";
    // The bar publishes the wand button's transform here, which gives flying wands their target.
    EXPECT_EQ(MonoUtils::MagicWind.Get(), Item(PropType::MagicWand)->transform());

    for (const char* name : {"Setting", "Theme", "Play", "MagicWand", "Hint", "Undo"}) deck->OnClick(name);
    EXPECT_FALSE(manager->IsPopup());
    EXPECT_EQ(Game().HintCount, 2);
    EXPECT_TRUE(events.empty());
}

TEST_F(MenuDeckTest, HintSpendsOneAndIgnoresEveryClickFor1point2Seconds) {
    Build();
    LayOut();
    deck->OnClick("Hint");
    EXPECT_EQ(Game().HintCount, 1);
    EXPECT_EQ(Badge(PropType::Hint), "1");
    EXPECT_FALSE(deck->propEnable);
    // The second tap comes at 1.1 s, inside the lock. The next wait ends at 1.25 s, just past 1.2
    // s, so the test also fails if an ignored tap starts the lock anew.
    Advance(1.1f);
    deck->OnClick("Hint");
    EXPECT_EQ(Game().HintCount, 1) << "the second tap within 1.2 s is ignored";
    Advance(0.15f);
    EXPECT_TRUE(deck->propEnable);
    EXPECT_EQ(Saved().HintCount, 1);
}

TEST_F(MenuDeckTest, UndoWaitsForARecordedMoveThenSpendsOne) {
    Build();
    LayOut();
    // With an empty record the click costs nothing and sets no lock, which is why the click after
    // PushMove works without any wait.
    deck->OnClick("Undo");
    EXPECT_EQ(Game().UndoCount, 10) << "nothing to take back yet";
    PushMove();
    EXPECT_TRUE(deck->UndoEnable());
    EXPECT_TRUE(Item(PropType::Undo)->Enable());
    deck->OnClick("Undo");
    EXPECT_EQ(Game().UndoCount, 9);
    EXPECT_EQ(Badge(PropType::Undo), "9");
    EXPECT_EQ(record->Count(), 0);
    EXPECT_FALSE(deck->UndoEnable()) << "the record is empty again";
    EXPECT_FALSE(deck->propEnable);
    // The undo lock is shorter than the one for a hint: it has ended by 1.05 s.
    Advance(1.05f);
    EXPECT_TRUE(deck->propEnable);
    EXPECT_EQ(Saved().UndoCount, 9);
}

// One row per prop. The member pointer selects the count in GamePersister, so the same loop body
// can empty and check any of the three.
struct EmptyProp {
    const char* button;
    PropType type;
    int GamePersister::*count;
};

TEST_F(MenuDeckTest, APropAtZeroOpensItsOfferAndSpendsNothing) {
    const EmptyProp cases[] = {{"MagicWand", PropType::MagicWand, &GamePersister::MagicCount},
                               {"Hint", PropType::Hint, &GamePersister::HintCount},
                               {"Undo", PropType::Undo, &GamePersister::UndoCount}};
    for (const EmptyProp& prop : cases) {
        SCOPED_TRACE(prop.button);
        // Build makes a whole new scene, so each pass clears the engine and the records first. The
        // fixture's pointers are stale from here until Build sets them again.
        engine::ResetEngine();
        DropRecords();
        // Stage 4 unlocks the wand and PushMove below unlocks undo, so the zero count is the only
        // thing left to stop the prop.
        Game().Stage = 4;
        Game().*prop.count = 0;
        Build();
        LayOut();
        PushMove();
        deck->OnClick(prop.button);
        ASSERT_TRUE(NoticeOpen());
        EXPECT_EQ(NoticeOf(manager).propType, prop.type);
        EXPECT_EQ(NoticeOf(manager).quantity, 0);
        EXPECT_EQ(Game().*prop.count, 0);
        EXPECT_EQ(Badge(prop.type), "+");
        EXPECT_EQ(Posted(UBusEventType::MAGICWAND_SHOW), 0);
        // Opening the offer does not lock the bar, unlike using a prop.
        EXPECT_TRUE(deck->propEnable);
    }
}

TEST_F(MenuDeckTest, WandWaitsForTheFourthDealOrItsGuide) {
    // Stages 3 and 4 stand on either side of the limit: the wand works only when the stage is
    // above 3, so 3 posts no MAGICWAND_SHOW and 4 posts one.
    for (int stage : {0, 3, 4}) {
        SCOPED_TRACE(stage);
        engine::ResetEngine();
        DropRecords();
        Game().Stage = stage;
        Build();
        LayOut();
        EXPECT_EQ(Item(PropType::MagicWand)->Enable(), stage > 3);
        deck->OnClick("MagicWand");
        EXPECT_EQ(Posted(UBusEventType::MAGICWAND_SHOW), stage > 3 ? 1 : 0);
    }
    engine::ResetEngine();
    DropRecords();
    Build();
    LayOut();
    // No stage is set in this pass; the guide event has to enable the wand by itself.
    UBus::Post(UBusEventType::MAGICWAND_GUIDE);
    EXPECT_TRUE(Item(PropType::MagicWand)->Enable());
    deck->OnClick("MagicWand");
    EXPECT_EQ(Posted(UBusEventType::MAGICWAND_SHOW), 1);
}

TEST_F(MenuDeckTest, WandChoiceKeepsClicksAwayUntilTheBoardEndsIt) {
    Game().Stage = 4;
    Build();
    LayOut();
    deck->OnClick("MagicWand");
    EXPECT_FALSE(deck->propEnable);
    EXPECT_EQ(Game().MagicCount, 5) << "a wand is paid for when cast, not when chosen";
    deck->OnClick("Hint");
    EXPECT_EQ(Game().HintCount, 2);
    // The draw event spends the wand, taking the count from 5 to 4, and an empty move list is
    // enough for that. Once MAGICWAND_HIDE has followed, clicks are let through again.
    UBus::Post(UBusEventType::MAGICWAND_DRAW, std::vector<MoveAction>{});
    UBus::Post(UBusEventType::MAGICWAND_HIDE);
    EXPECT_TRUE(deck->propEnable);
    EXPECT_EQ(Game().MagicCount, 4);
    EXPECT_EQ(Badge(PropType::MagicWand), "4");
    EXPECT_EQ(Saved().MagicCount, 4);
}

TEST_F(MenuDeckTest, AnAdForWandsStartsTheChoiceAtOnceAndTheCastSpendsOne) {
    FakeAds ads;
    // The fake has to be in place before Try, which asks for the ad. It calls back at once, so the
    // reward is already booked when Try returns.
    TarnADManager::SetInstance(&ads);
    Game().Stage = 4;
    Game().MagicCount = 0;
    Build();
    LayOut();
    deck->OnClick("MagicWand");
    NoticeOf(manager).Try();
    EXPECT_EQ(ads.shown, std::vector<std::string>{"MagicWand"});
    // The reward lifts the count from 0 to 3 and the choice starts without a second click. Only
    // the draw event below takes one off, leaving 2.
    EXPECT_EQ(Game().MagicCount, 3);
    EXPECT_EQ(Badge(PropType::MagicWand), "3");
    EXPECT_EQ(Posted(UBusEventType::MAGICWAND_SHOW), 1);
    EXPECT_FALSE(deck->propEnable);
    UBus::Post(UBusEventType::MAGICWAND_DRAW, std::vector<MoveAction>{});
    EXPECT_EQ(Game().MagicCount, 2);
    EXPECT_EQ(Badge(PropType::MagicWand), "2");
}

// Ties an update event to the badge it redraws and the stored count it reads.
struct CountUpdate {
    UBusEventType event;
    PropType type;
    int GamePersister::*count;
};

TEST_F(MenuDeckTest, UpdateEventsShowAndSaveTheStoredCount) {
    Build();
    const CountUpdate cases[] = {
        {UBusEventType::UPDATE_MAGICWAND_AMOUNT, PropType::MagicWand, &GamePersister::MagicCount},
        {UBusEventType::UPDATE_HINT_AMOUNT, PropType::Hint, &GamePersister::HintCount},
        {UBusEventType::UPDATE_UNDO_AMOUNT, PropType::Undo, &GamePersister::UndoCount}};
    for (const CountUpdate& update : cases) {
        // The event carries no amount, so the badge can show 17 only by reading the record. 17
        // also differs from the starting counts 5, 2 and 10.
        Game().*update.count = 17;
        UBus::Post(update.event);
        EXPECT_EQ(Badge(update.type), "17");
    }
    // Read back once, after all three events, because Saved() drops the records the loop works on.
    const GamePersister saved = Saved();
    EXPECT_EQ(saved.MagicCount, 17);
    EXPECT_EQ(saved.HintCount, 17);
    EXPECT_EQ(saved.UndoCount, 17);
}

TEST_F(MenuDeckTest, BarSlidesInWhenLaidOutAndAwayWhenEveryCardIsUp) {
    Build();
    engine::RectTransform* bar = deck->transform();
    LayOut();
    // At 0.15 s the bar must be strictly between its two rests, which proves that it slides and
    // does not jump. At 0.35 s in all it must have arrived.
    Advance(0.15f);
    EXPECT_GT(bar->anchoredPosition().y, MainMenuDeck::HiddenY);
    EXPECT_LT(bar->anchoredPosition().y, MainMenuDeck::ShownY);
    Advance(0.2f);
    EXPECT_FLOAT_EQ(bar->anchoredPosition().y, MainMenuDeck::ShownY);
    EXPECT_FLOAT_EQ(bar->anchoredPosition().x, 0);
    EXPECT_TRUE(deck->propEnable);

    UBus::Post(UBusEventType::PROPDECK_DISABLE);
    // Clicks are refused as soon as the event is posted, while the bar is still on its way out.
    EXPECT_FALSE(deck->propEnable);
    deck->OnClick("Hint");
    EXPECT_EQ(Game().HintCount, 2);
    Advance(0.35f);
    EXPECT_FLOAT_EQ(bar->anchoredPosition().y, MainMenuDeck::HiddenY);

    // An undo that turns a card down again brings the bar back.
    LayOut();
    Advance(0.35f);
    EXPECT_FLOAT_EQ(bar->anchoredPosition().y, MainMenuDeck::ShownY);
}

TEST_F(MenuDeckTest, OtherButtonNamesDoNothing) {
    Build();
    LayOut();
    // Names are compared exactly: a lower-case first letter or a trailing blank is enough to miss.
    for (const char* name : {"", "hint", "Undo ", "Roulette"}) deck->OnClick(name);
    EXPECT_FALSE(manager->IsPopup());
    EXPECT_EQ(Game().HintCount, 2);
    EXPECT_EQ(Game().UndoCount, 10);
    EXPECT_TRUE(deck->propEnable);
}

}  // namespace
