/*
 * Checks that a deal in progress survives being stored and that a damaged one is refused with a
 * reason. Played builds one sound table, Stored wraps it as a typed record, and CurrentDeal::Read
 * gives back either a deal or a text naming the fault. The refusal tests start from that same
 * table and spoil one thing, either in the deal before it is stored or in the stored JSON. Their
 * results mean something only while the unspoiled table itself passes, which the first test
 * establishes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/CurrentDeal.h"

namespace {

// A table a few moves into a deal: the club Ace home, a three in the waste, the five of spades
// moved onto the six of hearts (uncovering the queen of diamonds), and those two moves on the undo.
CurrentDeal Played() {
    CurrentDeal deal;
    deal.id = 1001;
    deal.code = "rucBWpCiLRJHeysQKSGIPDmnzVFEkgaNlfOwAdhZtobYUTxjqvXM";
    // All 52 cards appear once: 21 in the stock, 2 in the waste, 1 at home and 28 in the columns.
    // A # marks a face-down card, and the last card in a list is the top one. An edit here must
    // keep that count, or the spoiled cases would report a different fault.
    deal.piles = {{"stock", {"#KD", "#JS", "#9H", "#4H", "#10C", "#JH", "#7S", "#8S", "#QS", "#2C", "#2H", "#7H", "#KS",
                             "#8C", "#4C", "#AD", "#10H", "#2S", "#6C", "#QC", "#AS"}},
                  {"waste", {"JC", "7C"}},
                  {"foundation0", {"AC"}},
                  {"foundation1", {}},
                  {"foundation2", {}},
                  {"foundation3", {}},
                  {"column0", {"5H"}},
                  {"column1", {"#8H", "3C"}},
                  {"column2", {"#2D", "#10S", "3H"}},
                  {"column3", {"#3D", "#9C", "QD"}},
                  {"column4", {"#10D", "#8D", "#5C", "#QH", "6H", "5S"}},
                  {"column5", {"#4S", "#JD", "#6S", "#7D", "#9D", "3S"}},
                  {"column6", {"#4D", "#KC", "#AH", "#KH", "#9S", "#6D", "5D"}}};
    // The latest move stands last. 5S is still on top of column4, so it can go back to column3;
    // the true flag goes with the queen of diamonds that this move turned up.
    deal.undo = {{"waste", "foundation0", {"AC"}, false}, {"column3", "column4", {"5S"}, true}};
    deal.moves = 5;
    deal.clock = 12.5f;
    deal.started = true;
    return deal;
}

// Returns the deal's own list, so a case can spoil it in place. A misspelt pile name throws, so a
// case cannot quietly leave the table unspoiled.
std::vector<std::string>& Pile(CurrentDeal& deal, const std::string& name) {
    for (CurrentDeal::Pile& pile : deal.piles)
        if (pile.name == name) return pile.cards;
    throw std::out_of_range(name);
}

// Read checks the type name as well as the fields, so the fields alone would not do as its input.
nlohmann::json Stored(const CurrentDeal& deal) {
    nlohmann::json fields;
    to_json(fields, deal);
    return {{"type", CurrentDeal::TypeName}, {"fields", fields}};
}

struct FaultCase {
    const char* what;
    std::function<void(CurrentDeal&)> spoil;
    // Matched as a part of the message, so a case may give just its beginning, as "deal code:"
    // does.
    const char* fault;
};

}  // namespace

TEST(CurrentDealTest, APlayedTableIsKeptAndReadsBackAsItWas) {
    const CurrentDeal deal = Played();
    EXPECT_EQ(deal.FindFault(), std::nullopt);
    const CurrentDeal::Loaded loaded = CurrentDeal::Read(Stored(deal));
    // The streamed text is evaluated only when the assertion fails; on success the variant holds
    // no string and std::get would throw.
    ASSERT_TRUE(std::holds_alternative<CurrentDeal>(loaded)) << std::get<std::string>(loaded);
    // Both sides are compared in their stored form, so the check covers the fields that to_json
    // writes.
    EXPECT_EQ(Stored(std::get<CurrentDeal>(loaded)), Stored(deal));
}

TEST(CurrentDealTest, TheLessonsStepIsKeptAndATableKeptBeforeItWasIsNoLesson) {
    CurrentDeal lesson = Played();
    lesson.tutorialStep = 3;
    const CurrentDeal::Loaded loaded = CurrentDeal::Read(Stored(lesson));
    ASSERT_TRUE(std::holds_alternative<CurrentDeal>(loaded)) << std::get<std::string>(loaded);
    EXPECT_EQ(std::get<CurrentDeal>(loaded).tutorialStep, 3);

    nlohmann::json older = Stored(lesson);
    // Unlike the piles, this field may be absent: the record still loads, and -1 stands for no
    // lesson.
    older["fields"].erase("TutorialStep");
    const CurrentDeal::Loaded old = CurrentDeal::Read(older);
    ASSERT_TRUE(std::holds_alternative<CurrentDeal>(old)) << std::get<std::string>(old);
    EXPECT_EQ(std::get<CurrentDeal>(old).tutorialStep, -1);
}

TEST(CurrentDealTest, ATableThatCouldNotHaveBeenPlayedIsRefusedNamingTheFault) {
    // The swaps keep every card on the table once, so the order check is reached rather than the
    // card count: 6H and 5D change places, and 5S then lies on 5D. In the first case 5H goes
    // missing as well, yet the duplicate 3C is what gets named. Four copies added to the two
    // recorded moves make six, one over the limit of 5.
    const FaultCase cases[] = {
        {"a card twice", [](CurrentDeal& d) { Pile(d, "column0").front() = "3C"; }, "card 3C twice"},
        {"a card missing", [](CurrentDeal& d) { Pile(d, "column0").clear(); }, "card 5H missing"},
        {"face down on face up", [](CurrentDeal& d) { Pile(d, "column2") = {"#2D", "10S", "#3H"}; },
         "pile column2: a face-down card lies on a face-up one"},
        {"a run out of order", [](CurrentDeal& d) { std::swap(Pile(d, "column4")[4], Pile(d, "column6")[6]); },
         "pile column4: 5S cannot lie on 5D"},
        {"a foundation out of order", [](CurrentDeal& d) { std::swap(Pile(d, "foundation0")[0], Pile(d, "column0")[0]); },
         "pile foundation0: 5H out of order"},
        {"a stock card face up", [](CurrentDeal& d) { Pile(d, "stock").back() = "AS"; }, "pile stock: AS lies face up"},
        {"a pile renamed", [](CurrentDeal& d) { d.piles[1].name = "discard"; }, "the table does not hold 13 piles"},
        {"an unknown version", [](CurrentDeal& d) { d.version = 7; }, "unknown version 7"},
        {"a broken deal code", [](CurrentDeal& d) { d.code.pop_back(); }, "deal code:"},
        {"an undo that does not fit", [](CurrentDeal& d) { d.undo.back().cards = {"6H"}; },
         "a move to take back does not fit the table"},
        {"an undo from nowhere", [](CurrentDeal& d) { d.undo.front().from = "hand"; },
         "a move to take back names no cards or an unknown pile"},
        {"six undos", [](CurrentDeal& d) { d.undo.insert(d.undo.begin(), 4, d.undo.front()); },
         "more than 5 moves to take back"},
        {"a step past the lesson", [](CurrentDeal& d) { d.tutorialStep = 14; }, "unknown tutorial step 14"},
    };
    for (const FaultCase& c : cases) {
        CurrentDeal deal = Played();
        c.spoil(deal);
        // The spoiled deal goes through its stored form, so the fault has to be found on reading,
        // as it would be with a kept game.
        const CurrentDeal::Loaded loaded = CurrentDeal::Read(Stored(deal));
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << c.what;
        EXPECT_NE(std::get<std::string>(loaded).find(c.fault), std::string::npos)
            << c.what << ": " << std::get<std::string>(loaded);
    }
}

TEST(CurrentDealTest, ARecordWithFieldsMissingOrOfTheWrongKindIsRefused) {
    nlohmann::json noPiles = Stored(Played());
    noPiles["fields"].erase("Piles");
    nlohmann::json textClock = Stored(Played());
    textClock["fields"]["Clock"] = "soon";
    nlohmann::json otherType = Stored(Played());
    // The fields stay sound, so the type name alone must cause the refusal.
    otherType["type"] = "GamePersister";
    // Found by fuzzing: a count past the int range was converted anyway, undefined behaviour.
    nlohmann::json hugeMoves = Stored(Played());
    hugeMoves["fields"]["Moves"] = 1e30;
    // The bare number 5 is not even an object, and reading it must give a fault text too, not an
    // exception. The dump is cut to 80 characters to keep a failure message readable.
    for (const nlohmann::json& stored : {noPiles, textClock, otherType, hugeMoves, nlohmann::json(5)})
        EXPECT_TRUE(std::holds_alternative<std::string>(CurrentDeal::Read(stored))) << stored.dump().substr(0, 80);
}
