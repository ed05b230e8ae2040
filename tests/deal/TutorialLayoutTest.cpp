// Plays the tutorial's lesson on a plain model of the shipped layout: the lesson's moves must be
// legal and unambiguous, the table must keep a face-down card until the last of them, and the
// auto-collect that follows must win.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "deal/Configs.h"

namespace {

struct Card {
    int id;
    bool up;
};
// Ids run suit by suit, 13 to a suit, with the Ace as rank 0 and the King as rank 12. Id 25 is
// rank 12 of suit 1, a red King.
int Rank(int id) { return id % 13; }
bool Red(int id) { return id / 13 == 1 || id / 13 == 2; }

struct Table {
    std::array<std::vector<Card>, 7> columns;
    std::array<std::vector<int>, 4> foundations;
    std::vector<int> stock;  // last is the top
    std::vector<int> waste;

    // Tokens keep their configured order, so the last one of a pile is its top card. The at()
    // calls throw if the layout has more than seven columns or four foundations, instead of
    // writing past the arrays.
    explicit Table(const StageConfigItem& item) {
        for (std::size_t c = 0; c < item.PlayZone.size(); ++c)
            for (const auto& token : item.PlayZone[c]) columns.at(c).push_back({token.Id, token.Flip});
        for (std::size_t f = 0; f < item.ResultZone.size(); ++f)
            for (const auto& token : item.ResultZone[f]) foundations.at(f).push_back(token.Id);
        // Flip has another use here than in the columns: it sends a card to the waste, and cards
        // without it go to the stock.
        for (const auto& pile : item.HideZone)
            for (const auto& token : pile) (token.Flip ? waste : stock).push_back(token.Id);
    }

    // An empty column takes only a King. Otherwise the top card must be face up, one rank higher
    // and of the other colour, so a face-down top refuses everything.
    [[nodiscard]] bool FitsColumn(int column, int id) const {
        const auto& pile = columns[column];
        if (pile.empty()) return Rank(id) == 12;
        return pile.back().up && Rank(pile.back().id) == Rank(id) + 1 && Red(pile.back().id) != Red(id);
    }
    // The lowest-numbered match wins, so an Ace goes to the first empty foundation. It can land on
    // foundation 3 only while 0 to 2 are occupied. The result is -1 when no foundation takes the
    // card.
    [[nodiscard]] int FoundationFor(int id) const {
        for (int f = 0; f < 4; ++f) {
            const auto& pile = foundations[f];
            if (pile.empty() ? Rank(id) == 0 : pile.back() / 13 == id / 13 && Rank(pile.back()) + 1 == Rank(id))
                return f;
        }
        return -1;
    }
    // The column numbered except is left out of the count; -1 leaves none out, as for a card
    // coming from the waste.
    [[nodiscard]] int ColumnsAccepting(int id, int except) const {
        int count = 0;
        for (int c = 0; c < 7; ++c) count += c != except && FitsColumn(c, id);
        return count;
    }
    [[nodiscard]] int FaceDown() const {
        int count = 0;
        for (const auto& pile : columns)
            for (const auto& card : pile) count += !card.up;
        return count;
    }
    // Returns the pile's size when it holds no face-up card or is empty, so callers must check the
    // result before indexing with it.
    [[nodiscard]] std::size_t FirstUp(int column) const {
        const auto& pile = columns[column];
        std::size_t i = 0;
        while (i < pile.size() && !pile[i].up) ++i;
        return i;
    }
    void TurnLast(int column) {
        if (!columns[column].empty()) columns[column].back().up = true;
    }
};

enum class Move { RunToColumn, TopToFoundation, DrawStock, WasteToColumn };
struct Lesson {
    std::string step;
    Move move;
    int from;  // column, unused for the stock and waste
    int to;    // column or foundation
};

// The lesson as the tutorial's step table teaches it.
const Lesson lessons[] = {
    {"One: drag onto a card of the other colour", Move::RunToColumn, 4, 2},
    {"Two: tap the card", Move::RunToColumn, 4, 2},
    {"Three: the Ace to foundation 3", Move::TopToFoundation, 4, 3},
    {"Four: the pile to the empty column", Move::RunToColumn, 2, 4},
    {"Five: the card to foundation 3", Move::TopToFoundation, 2, 3},
    {"Six: draw the stock", Move::DrawStock, 0, 0},
    {"Seven: the drawn card onto column 4", Move::WasteToColumn, 0, 4},
    {"Eight: the pile of column 6 onto column 4", Move::RunToColumn, 6, 4},
};

// Each ASSERT comes before its move changes the table. A failed one returns from this function
// alone, leaving the table as it was, and the test carries on with the next lesson.
void Play(Table& table, const Lesson& lesson) {
    SCOPED_TRACE(lesson.step);
    switch (lesson.move) {
        case Move::RunToColumn: {
            auto& from = table.columns[lesson.from];
            // The whole face-up run moves, so its deepest card, not the column's top, decides
            // whether the target fits.
            const std::size_t first = table.FirstUp(lesson.from);
            ASSERT_LT(first, from.size());
            const int id = from[first].id;
            ASSERT_TRUE(table.FitsColumn(lesson.to, id));
            EXPECT_EQ(table.ColumnsAccepting(id, lesson.from), 1) << "another column takes it too";
            // The run is copied before it is erased, because erasing first would invalidate the
            // range being copied. Source and target must be different columns.
            table.columns[lesson.to].insert(table.columns[lesson.to].end(), from.begin() + first, from.end());
            from.erase(from.begin() + first, from.end());
            table.TurnLast(lesson.from);
            break;
        }
        case Move::TopToFoundation: {
            auto& from = table.columns[lesson.from];
            ASSERT_FALSE(from.empty());
            // The expected foundation must be the one the search picks first, not merely one that
            // would accept the card.
            ASSERT_EQ(table.FoundationFor(from.back().id), lesson.to);
            table.foundations[lesson.to].push_back(from.back().id);
            from.pop_back();
            table.TurnLast(lesson.from);
            break;
        }
        case Move::DrawStock:
            ASSERT_FALSE(table.stock.empty());
            table.waste.push_back(table.stock.back());
            table.stock.pop_back();
            break;
        case Move::WasteToColumn:
            ASSERT_FALSE(table.waste.empty());
            ASSERT_TRUE(table.FitsColumn(lesson.to, table.waste.back()));
            EXPECT_EQ(table.ColumnsAccepting(table.waste.back(), -1), 1) << "another column takes it too";
            table.columns[lesson.to].push_back({table.waste.back(), true});
            table.waste.pop_back();
            break;
    }
}

// No card lying on a column would land on a foundation by itself after a foundation move.
void ExpectNoAutomaticFoundationMove(const Table& table, const std::string& step) {
    for (int c = 0; c < 7; ++c) {
        if (table.columns[c].empty()) continue;
        EXPECT_EQ(table.FoundationFor(table.columns[c].back().id), -1) << step << ": column " << c;
    }
}

// The collection chain: column tops first, then the waste and the stock from the top down.
bool CollectOne(Table& table) {
    // Face-up state is not checked here and no card is turned, so this relies on every column card
    // already being face up. One call moves at most one card, and the next call starts again from
    // the first column, since a new foundation top may free a card passed over before.
    for (auto& pile : table.columns)
        if (!pile.empty())
            if (const int f = table.FoundationFor(pile.back().id); f >= 0) {
                table.foundations[f].push_back(pile.back().id);
                pile.pop_back();
                return true;
            }
    // Cards below the top of the waste or stock may be taken too, so no drawing is modelled.
    for (auto* pile : {&table.waste, &table.stock})
        for (auto it = pile->rbegin(); it != pile->rend(); ++it)
            if (const int f = table.FoundationFor(*it); f >= 0) {
                table.foundations[f].push_back(*it);
                // A reverse iterator's base() points one element past the card it refers to. For
                // the top of a three-card pile, it.base() is end(), while next(it).base() is index
                // 2, the card to erase.
                pile->erase(std::next(it).base());
                return true;
            }
    return false;
}

TEST(TutorialLayout, LessonLeavesEveryColumnCardFaceUpAndAutoCollectWins) {
    Configs configs;
    configs.Init();
    Table table(configs.GetConfigItem(0));
    // With the first three foundations begun and the last one empty, the lesson's Ace has
    // foundation 3 as its only place.
    for (int f = 0; f < 3; ++f) EXPECT_FALSE(table.foundations[f].empty()) << "foundation " << f;
    EXPECT_TRUE(table.foundations[3].empty());

    for (const auto& lesson : lessons) {
        // Checked before each step, so the last face-down card may be turned only by the final
        // move.
        EXPECT_GT(table.FaceDown(), 0) << "auto-collect is offered before " << lesson.step;
        Play(table, lesson);
        if (lesson.move == Move::TopToFoundation) ExpectNoAutomaticFoundationMove(table, lesson.step);
    }
    EXPECT_EQ(table.FaceDown(), 0);

    // Each successful call shifts a card onto a foundation and none ever comes back, so the loop
    // must end.
    while (CollectOne(table)) {
    }
    for (int f = 0; f < 4; ++f) EXPECT_EQ(table.foundations[f].size(), 13u) << "foundation " << f;
}

}  // namespace
