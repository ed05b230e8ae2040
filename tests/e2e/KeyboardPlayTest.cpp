// The whole game played from the keyboard through the driver's "key" command: the home page's
// buttons by Tab and Enter, moves by arrows and Enter, A, D, Z, H and N, the focus and the labels
// in the dump, and a full deal won with nothing but keys.
#include <functional>
#include <string>
#include <vector>

#include "board/CardBoard.h"
#include "deal/CardName.h"
#include "deal/solver/PlayMove.h"
#include "deal/solver/AutoSolve.h"
#include "e2e/GameRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Toggle.h"
#include "engine/io/TempFolder.h"
#include "flow/PopupManager.h"
#include "platform/Announcer.h"
#include "scenes/KeyboardPlay.h"
#include "scenes/SpokenLabels.h"
#include "scenes/TablePiles.h"
#include "scenes/TableScene.h"

namespace {

using StopTest = std::function<bool(const FocusStop&)>;

// Enough presses to cross the table corner to corner several times over.
constexpr int PressLimit = 40;

KeyboardPlay& Keyboard() {
    auto* play = engine::Scene::Get().FindObjectOfType<KeyboardPlay>();
    EXPECT_NE(play, nullptr);
    return *play;
}

const TableObjects& Objects() { return Table::Find()->objects; }

bool Showing(PopupWidget widget) {
    const auto* popups = engine::Scene::Get().FindObjectOfType<PopupManager>();
    return popups && popups->WidgetPopUp(widget);
}

bool InColumns(const FocusStop& stop) {
    const auto& columns = Table::Find()->objects.columns;
    return std::find(columns.begin(), columns.end(), stop.pile.Get()) != columns.end();
}

// The arrow that leads from the focus towards the stop: across the rows first, then along the
// row to the stop's pile, then along the pile.
std::string ArrowToward(const FocusStop& from, const FocusStop& to) {
    const engine::Vec2 offset = to.bounds.center() - from.bounds.center();
    const bool otherPile = to.pile.Get() != from.pile.Get();
    if (InColumns(from) != InColumns(to) || !otherPile) return offset.y < 0 ? "Up" : "Down";
    return offset.x < 0 ? "Left" : "Right";
}

// Presses arrows (the game's own keys, nothing else) until the focus is on a stop `wanted` takes.
bool FocusOn(GameRun& run, const StopTest& wanted) {
    for (int presses = 0; presses < PressLimit; ++presses) {
        const FocusStop focus = Keyboard().Focus();
        if (!focus.Empty() && wanted(focus)) return true;
        const std::vector<FocusStop> stops = Keyboard().Stops();
        const auto target = std::find_if(stops.begin(), stops.end(), wanted);
        if (target == stops.end()) return false;
        run.Script({"key " + (focus.Empty() ? std::string("Left") : ArrowToward(focus, *target))});
    }
    return false;
}

// Tab until the front page's (or the bars') control of that name has the focus.
bool TabTo(GameRun& run, const std::string& name) {
    for (int presses = 0; presses < PressLimit; ++presses) {
        if (const engine::Selectable* control = Keyboard().Focus().control.Get(); control && control->gameObject()->name == name)
            return true;
        run.Script({"key Tab"});
    }
    return false;
}

StopTest OnPile(const Tableau* pile) {
    return [pile](const FocusStop& stop) { return stop.pile.Get() == pile; };
}

// The card itself in a column, or the waste or foundation it tops.
StopTest OnCard(const CardView* card) {
    return [card](const FocusStop& stop) {
        return stop.card.Get() == card || (!stop.card && stop.pile && stop.pile->LastCard() == card);
    };
}

CardView* CardNamed(const std::string& name) {
    std::string error;
    CardView* card = FindCard(Objects(), name, error);
    EXPECT_NE(card, nullptr) << error;
    return card;
}

class KeyboardPlayTest : public testing::Test {
protected:
    // The home page left with Tab and Enter on its Play button.
    void Deal(GameRun& run) {
        run.Script({"advance 1.5"});
        ASSERT_TRUE(Showing(PopupWidget::HOME_PAGE));
        ASSERT_TRUE(TabTo(run, "Play"));
        run.Script({"key Enter", "advance 2"});
        ASSERT_FALSE(Showing(PopupWidget::HOME_PAGE)) << "Enter pressed the home page's Play";
    }

    engine::TempFolder saves{"e2e-keys"};
};

TEST_F(KeyboardPlayTest, DrawUndoHintAndTheNewGamePageByTheirKeys) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    Deal(run);
    const nlohmann::json dealt = run.Dump();
    const std::size_t stock = dealt.at("piles").at("stock").size();

    struct Case {
        const char* keys;
        int stockChange;  // against the dealt table
        int undoChange;   // undos used
    };
    const Case cases[] = {{"D", -1, 0}, {"Ctrl+Z", 0, 1}, {"D", -1, 1}, {"Z", 0, 2}};
    for (const Case& c : cases) {
        run.Script({std::string("key ") + c.keys, "advance 1"});
        const nlohmann::json now = run.Dump();
        EXPECT_EQ(now.at("piles").at("stock").size(), stock + c.stockChange) << c.keys;
        EXPECT_EQ(now.at("props").at("undos"), dealt.at("props").at("undos").get<int>() - c.undoChange) << c.keys;
    }

    run.Script({"key H", "advance 2"});
    EXPECT_EQ(run.Dump().at("props").at("hints"), dealt.at("props").at("hints").get<int>() - 1) << "H used a hint";

    run.Script({"key N", "advance 1"});
    ASSERT_TRUE(Showing(PopupWidget::NEWGAME_MENU));
    // On a page the table's keys do nothing: D draws no card behind it.
    const std::size_t behind = run.Dump().at("piles").at("stock").size();
    run.Script({"key D", "advance 1"});
    EXPECT_EQ(run.Dump().at("piles").at("stock").size(), behind);
    run.Script({"key Escape", "advance 1"});
    EXPECT_FALSE(Showing(PopupWidget::NEWGAME_MENU)) << "Escape is the back control";
}

TEST_F(KeyboardPlayTest, EnterOnACardThenOnAPileMovesItOrShakesItAndAHomesIt) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    Deal(run);
    const TableObjects& table = Objects();
    // Column 0's top card, put down on a column that does not take it.
    CardView* picked = table.columns[0]->LastCard();
    ASSERT_TRUE(FocusOn(run, OnCard(picked)));
    run.Script({"key Enter"});
    EXPECT_EQ(Keyboard().Held().card.Get(), picked);
    Tableau* refusing = nullptr;
    for (CardTableau* column : table.columns)
        if (column != picked->tableau() && column->LastCard() && !column->CanAddCard(picked)) refusing = column;
    ASSERT_NE(refusing, nullptr);
    ASSERT_TRUE(FocusOn(run, OnPile(refusing)));
    const engine::Vec3 rest = picked->transform()->position();
    run.Script({"key Enter", "advance 0.05"});
    EXPECT_NE(picked->transform()->position(), rest) << "the refused card shakes";
    run.Script({"advance 1"});
    EXPECT_EQ(picked->tableau(), table.columns[0]);
    EXPECT_EQ(picked->transform()->position(), rest);
    EXPECT_TRUE(Keyboard().Held().Empty()) << "a refused drop lets go";
    EXPECT_EQ(run.Dump().at("moves"), 0);

    // Draw until an Ace tops the waste, then send it home from there with A.
    for (int draws = 0; draws < 30 && !(table.waste->LastCard() && table.waste->LastCard()->cardRange() == CardRange::Range_A);
         ++draws)
        run.Script({"key D", "advance 0.5"});
    CardView* ace = table.waste->LastCard();
    ASSERT_TRUE(ace && ace->cardRange() == CardRange::Range_A);
    ASSERT_TRUE(FocusOn(run, OnPile(table.waste)));
    run.Script({"key A", "advance 1"});
    const bool home = std::any_of(table.foundations.begin(), table.foundations.end(),
                                  [ace](const FoundationStack* f) { return f->LastCard() == ace; });
    EXPECT_TRUE(home);
    EXPECT_NE(Announcer::LastSaid().find(SpokenCardName(*ace)), std::string::npos) << Announcer::LastSaid();
}

TEST_F(KeyboardPlayTest, FocusAndLabelsInTheDumpSayWhatIsThere) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    Deal(run);
    const TableObjects& table = Objects();
    // From a card onto the stock, so that the move to it is a focus change that is said.
    ASSERT_TRUE(FocusOn(run, OnCard(table.columns[0]->LastCard())));
    ASSERT_TRUE(FocusOn(run, OnPile(table.stock)));
    nlohmann::json dump = run.Dump();
    const std::string stockLabel = "Stock, " + std::to_string(table.stock->Count()) + " cards";
    EXPECT_EQ(dump.at("focus").at("kind"), "pile");
    EXPECT_EQ(dump.at("focus").at("name"), "stock");
    EXPECT_EQ(dump.at("focus").at("label"), stockLabel);
    EXPECT_EQ(dump.at("labels").at("focused"), stockLabel);
    EXPECT_EQ(Announcer::LastSaid(), stockLabel) << "the focus change was said";
    const nlohmann::json& visible = dump.at("labels").at("visible");
    const CardView* top = table.columns[6]->LastCard();
    for (const std::string& label : {stockLabel, "Column 7, " + std::to_string(table.columns[6]->Count()) + " cards",
                                    SpokenCardName(*top) + ", column 7", std::string("Face-down card, column 7")})
        EXPECT_NE(std::find(visible.begin(), visible.end(), label), visible.end()) << label << " in " << visible.dump();

    // Undo takes the focus once there is a move to take back.
    run.Script({"key D", "advance 1"});
    ASSERT_TRUE(TabTo(run, "Undo"));
    dump = run.Dump();
    EXPECT_EQ(dump.at("focus").at("kind"), "control");
    EXPECT_EQ(dump.at("focus").at("label"), "Undo, " + std::to_string(dump.at("props").at("undos").get<int>()) + " left");
}

TEST_F(KeyboardPlayTest, APagesSwitchesAndCloseAnswerTabAndEnter) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    run.Script({"advance 1.5"});
    ASSERT_TRUE(TabTo(run, "Setting"));
    run.Script({"key Enter", "advance 1"});
    ASSERT_TRUE(Showing(PopupWidget::SETTING_PAGE));
    ASSERT_TRUE(TabTo(run, "ShareUsage"));
    const auto* share = dynamic_cast<const engine::Toggle*>(Keyboard().Focus().control.Get());
    ASSERT_NE(share, nullptr);
    const bool was = share->isOn();
    run.Script({"key Space"});
    EXPECT_NE(share->isOn(), was) << "Space presses as Enter does";
    EXPECT_EQ(run.Dump().at("focus").at("label"), std::string("Share usage data, ") + (was ? "off" : "on"));
    // Shift+Tab goes back round the page to its Close button.
    for (int presses = 0; presses < 10 && run.Dump().at("focus").at("name") != "Close"; ++presses)
        run.Script({"key Shift+Tab"});
    run.Script({"key Enter", "advance 1"});
    EXPECT_FALSE(Showing(PopupWidget::SETTING_PAGE));
    EXPECT_TRUE(Showing(PopupWidget::HOME_PAGE));
}

TEST_F(KeyboardPlayTest, TheRingGoesRoundTheFocusAndATouchHidesIt) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    run.Script({"advance 1.5", "press Play", "advance 2"});
    const engine::GameObject* ring = Keyboard().ring;
    EXPECT_FALSE(ring->activeSelf()) << "no ring before the first key";
    ASSERT_TRUE(FocusOn(run, OnCard(Objects().columns[3]->LastCard())));
    run.Script({"advance 0.1"});
    ASSERT_TRUE(ring->activeSelf());
    const engine::Rect around = engine::ScreenBounds(*ring->transform());
    const engine::Rect focus = Keyboard().Focus().bounds;
    EXPECT_LT(around.x, focus.x);
    EXPECT_LT(around.y, focus.y);
    EXPECT_GT(around.x + around.width, focus.x + focus.width);
    EXPECT_GT(around.y + around.height, focus.y + focus.height);
    run.Script({"tap 540 1200", "advance 0.1"});
    EXPECT_FALSE(ring->activeSelf()) << "a touch on the table puts the ring away";
}

TEST_F(KeyboardPlayTest, EveryMoveIsSaidWhoeverMadeIt) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    Deal(run);
    const TableObjects& table = Objects();
    run.Script({"tap-stock", "advance 1"});
    EXPECT_EQ(Announcer::LastSaid(), "Drew " + SpokenCardName(*table.waste->LastCard())) << "a touch on the stock";
    run.Script({"press Undo", "advance 1.5"});
    EXPECT_EQ(Announcer::LastSaid(), "Undone");
    run.Script({"key D", "advance 1"});
    EXPECT_EQ(Announcer::LastSaid(), "Drew " + SpokenCardName(*table.waste->LastCard())) << "a key";
}

TEST_F(KeyboardPlayTest, AKeyWithABadNameIsRefusedNamingTheKeys) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    for (const char* line : {"key Q", "key", "key Ctrl+", "key Left Right"}) {
        const std::string error = run.Refused(line);
        EXPECT_NE(error.find("key"), std::string::npos) << line << ": " << error;
    }
    EXPECT_NE(run.Refused("key Q").find("Left, Right"), std::string::npos);
}

// Plays the solver's plan for the table by keys alone: a card is reached by arrows and picked
// up and put down with Enter (sent home with A), the stock is drawn with D, a page that comes up
// is closed with Escape and the auto-collect button reached with Tab and pressed with Enter.
class KeyPlayer {
public:
    explicit KeyPlayer(GameRun& run) : run_(run) {}

    // One step towards the win; false when the plan cannot be followed.
    bool Step() {
        run_.Script({"advance 0.6"});
        if (Showing(PopupWidget::WIN_PAGE)) return true;
        auto* board = engine::Scene::Get().FindObjectOfType<CardBoard>();
        if (board && board->IsCollectOffered()) return Press("AutoCollect");
        const auto* popups = engine::Scene::Get().FindObjectOfType<PopupManager>();
        if (popups && popups->TopPage()) {
            run_.Script({"key Escape"});
            return true;
        }
        const PlayPiles piles = ReadPiles(Objects());
        if (piles.IsWon()) return true;
        // The board's own moves home may have made a planned one already.
        while (next_ < plan_.size() && plan_[next_].to.kind == PileKind::Foundation && OnFoundation(piles, plan_[next_].card))
            ++next_;
        if (next_ >= plan_.size() || !IsLegalPlayMove(piles, plan_[next_])) return Replan(piles);
        return Make(plan_[next_++]);
    }

private:
    static bool OnFoundation(const PlayPiles& piles, int card) {
        return std::any_of(piles.foundations.begin(), piles.foundations.end(), [card](const std::vector<int>& f) {
            return std::find(f.begin(), f.end(), card) != f.end();
        });
    }
    bool Replan(const PlayPiles& piles) {
        if (++plans_ > 30) return Fail("the table keeps leaving the plan");
        SolveOutcome outcome = SolvePiles(piles, {});
        plan_ = std::move(outcome.moves);
        next_ = 0;
        return outcome.verdict == Result::Type::SOLVED || Fail("no win found");
    }
    bool Fail(const std::string& why) {
        why_ = why;
        return false;
    }
    // The win page shows for a moment and closes by itself, so the time after a press passes in
    // short steps that stop at it: one step of 3 s passed over it once the cards to collect
    // were few.
    bool Press(const std::string& control) {
        if (!TabTo(run_, control)) return Fail("no Tab reaches " + control);
        run_.Script({"key Enter"});
        for (int tenths = 0; tenths < 30 && !Showing(PopupWidget::WIN_PAGE); ++tenths) run_.Script({"advance 0.1"});
        return true;
    }
    bool Make(const PlayMove& move) {
        if (move.kind != PlayMove::Kind::Transfer) {
            run_.Script({"key D"});
            return true;
        }
        std::string error;
        Tableau* to = FindPile(Objects(), PileName(move.to), error);
        if (!to || !FocusOn(run_, OnCard(CardNamed(CardName(move.card))))) return Fail("no arrows reach " + move.ToString());
        if (move.to.kind == PileKind::Foundation) {
            run_.Script({"key A"});
            return true;
        }
        run_.Script({"key Enter"});
        if (!FocusOn(run_, OnPile(to))) return Fail("no arrows reach the pile of " + move.ToString());
        run_.Script({"key Enter"});
        return true;
    }

public:
    // Why the last step failed.
    std::string why_;

private:
    GameRun& run_;
    std::vector<PlayMove> plan_;
    std::size_t next_ = 0;
    int plans_ = 0;
};

TEST_F(KeyboardPlayTest, AFullDealIsWonWithTheKeyboardAlone) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    Deal(run);
    KeyPlayer player(run);
    for (int steps = 0; steps < 1000 && !Showing(PopupWidget::WIN_PAGE); ++steps)
        ASSERT_TRUE(player.Step()) << "step " << steps << ", " << player.why_ << ": " << run.Dump().at("piles").dump();
    EXPECT_TRUE(Showing(PopupWidget::WIN_PAGE));
    EXPECT_TRUE(ReadPiles(Objects()).IsWon());
}

}  // namespace
