/*
 * Drives a dealt table to its win through gestures, reading the piles back after each planned move
 * instead of assuming that it worked. The entry function checks that cards are lying on the table
 * and hands over to Player, which lets the table come to rest, follows a showing tutorial, then
 * works through a solver plan until the collect button has been tapped or the piles count as won.
 * A plan fits only the piles it was made from, so the next move is checked against the current
 * ones first. Waits are counted in the seconds handed to the host, not read from a clock.
 */
#include "scenes/GameAutoplay.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "board/CardBoard.h"
#include "deal/solver/AutoSolve.h"
#include "engine/core/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "flow/PopUpPage.h"
#include "flow/PopupManager.h"
#include "pages/Tutorial.h"
#include "scenes/TablePiles.h"
#include "scenes/TableScene.h"
#include "table/CardView.h"

namespace {

constexpr float Frame = 1.0f / 60;
// Cards that have not moved for this long have landed, and any automatic move has begun.
constexpr float QuietTime = 0.4f;
// In seconds. Settle gives up after this long without an error, so a return from it does not prove
// that the cards are still.
constexpr float SettleLimit = 15;
constexpr float WinWait = 60;
constexpr int PlanLimit = 30;
// The lesson has nine steps; a few more tries cover the welcome still typing.
constexpr int LessonLimit = 40;
constexpr int DragSteps = 8;
constexpr int SolveTimeoutMs = 30000;
// 512 shifted by 20 bits is 536,870,912 bytes, or 512 MiB.
constexpr std::size_t SolveMemory = std::size_t{512} << 20;
// Seven columns, four foundations, the stock and the waste: a signature of only these is an
// empty table.
constexpr std::size_t PileCount = 13;

// Suit 2 with range 4 gives 2 * 13 + 4 = 30. The numbering must agree with the one CardName takes,
// since the lesson names its cards through it.
int IndexOf(const CardView& card) { return static_cast<int>(card.cardSuit()) * 13 + static_cast<int>(card.cardRange()); }

// Where every card lies and stands: unchanged from frame to frame once the table is at rest.
std::vector<float> Signature(const TableObjects& table) {
    std::vector<float> signature;
    // Each pile opens with a -1 and adds four numbers per card, so a pile of two cards takes nine
    // entries. The mark keeps pile borders visible, and it alone remains for an empty pile.
    const auto add = [&signature](const Tableau* pile) {
        signature.push_back(-1);
        for (const CardView* card : pile->cards) {
            const engine::Vec3 at = card->transform()->position();
            signature.insert(signature.end(), {static_cast<float>(IndexOf(*card)), card->FrontVisable() ? 1.0f : 0.0f, at.x, at.y});
        }
    };
    for (const Tableau* pile : table.columns) add(pile);
    for (const Tableau* pile : table.foundations) add(pile);
    add(table.stock);
    add(table.waste);
    return signature;
}

// All foundations are searched, so the caller need not know which one took the card.
bool OnFoundation(const PlayPiles& piles, int card) {
    for (const auto& foundation : piles.foundations)
        for (int index : foundation)
            if (index == card) return true;
    return false;
}

// Plays one deal and is then thrown away. It keeps references to the host, table and board, which
// must outlive it, and its popup manager may be null.
class Player {
public:
    Player(const AutoplayHost& host, Table& table, CardBoard& board)
        : host_(host), table_(table.objects), board_(board), popups_(engine::Scene::Get().FindObjectOfType<PopupManager>()) {}

    AutoplayReport Play() {
        Settle();
        PlayLesson();
        std::vector<PlayMove> plan = Plan();
        std::size_t next = 0;
        // Collect comes first, so an offered button is tapped before another planned move is
        // tried. A table that is won without the button leaves the loop through the second test.
        while (!Collect() && !ReadPiles(table_).IsWon()) {
            CloseOpenPages();
            const PlayPiles piles = ReadPiles(table_);
            // A card that already reached its foundation costs no gesture; only the index moves
            // on.
            if (next < plan.size() && Skippable(piles, plan[next])) {
                ++next;
                continue;
            }
            // The plan has run out or no longer fits. The table settles first so that the solver
            // sees piles at rest, and the new plan starts again at index 0.
            if (next >= plan.size() || !IsLegalPlayMove(piles, plan[next])) {
                Settle();
                plan = Plan();
                next = 0;
                continue;
            }
            Make(plan[next++]);
        }
        WaitForWin();
        return report_;
    }

private:
    // The tutorial takes only the moves it teaches: its deal is played by the lesson up to the
    // auto-collect, as a new player following the hand would.
    void PlayLesson() {
        const Tutorial* tutorial = Tutorial::Instance();
        // A wait and a move both use up a try. If nothing is ever taught, 40 waits of 0.4 seconds
        // pass, 16 seconds in all, before the throw.
        for (int tries = 0; tutorial && tutorial->IsShowing() && !board_.IsCollectOffered(); ++tries) {
            if (tries == LessonLimit) throw std::invalid_argument("autoplay: the tutorial teaches no move");
            const Tutorial::TaughtMove taught = tutorial->Taught();
            if (!taught.to) {
                host_.advance(QuietTime);
                continue;
            }
            std::optional<std::string> error;
            // A target without a card means that the lesson wants the stock tapped.
            if (taught.card)
                error = DragCard(CardName(IndexOf(*taught.card)), PileNameOf(taught.to), DragSteps, host_.gestures);
            else
                error = TapStock(host_.gestures);
            if (error) throw std::invalid_argument("autoplay: " + *error);
            ++report_.moves;
            Settle();
        }
    }

    // Compares pointers, so the pile must belong to this table. Numbers start at 0: the third
    // column is "column2".
    [[nodiscard]] std::string PileNameOf(const Tableau* pile) const {
        for (std::size_t i = 0; i < table_.columns.size(); ++i)
            if (table_.columns[i] == pile) return "column" + std::to_string(i);
        for (std::size_t i = 0; i < table_.foundations.size(); ++i)
            if (table_.foundations[i] == pile) return "foundation" + std::to_string(i);
        return "waste";
    }

    std::vector<PlayMove> Plan() {
        // The count goes up before the test, so 30 plans are allowed and the 31st request throws.
        // This is what ends a loop in which moves never fit.
        if (++report_.plans > PlanLimit) throw std::invalid_argument("autoplay: the table keeps leaving the solver's plan");
        const PlayPiles piles = ReadPiles(table_);
        SolveLimits limits;
        limits.timeoutMs = SolveTimeoutMs;
        limits.maxMemoryBytes = SolveMemory;
        SolveOutcome outcome = SolvePiles(piles, limits);
        if (outcome.verdict != Result::Type::SOLVED)
            throw std::invalid_argument("autoplay: the solver finds no win from this position");
        // The list is a member of a local, which a plain return would copy; the move avoids that.
        return std::move(outcome.moves);
    }

    // The board's automatic foundation moves may already have made a planned one.
    static bool Skippable(const PlayPiles& piles, const PlayMove& move) {
        return move.kind == PlayMove::Kind::Transfer && move.to.kind == PileKind::Foundation && OnFoundation(piles, move.card);
    }

    void Make(const PlayMove& move) {
        std::optional<std::string> error;
        if (move.kind == PlayMove::Kind::Transfer)
            error = DragCard(CardName(move.card), PileName(move.to), DragSteps, host_.gestures);
        else
            error = TapStock(host_.gestures);
        // This error comes from the gesture itself; a gesture that went through but changed
        // nothing is caught after settling by Refused, for transfers only.
        if (error) throw std::invalid_argument("autoplay: " + *error);
        ++report_.moves;
        Settle();
        if (move.kind == PlayMove::Kind::Transfer && Refused(move))
            throw std::invalid_argument("autoplay: the table refused " + move.ToString());
    }

    [[nodiscard]] bool Refused(const PlayMove& move) const {
        const PlayPiles piles = ReadPiles(table_);
        // A card found on a foundation counts as accepted even when the move aimed at a column,
        // because the board may have carried it on by itself.
        if (OnFoundation(piles, move.card)) return false;
        if (move.to.kind != PileKind::Column) return true;
        for (const PlayCard& card : piles.columns[static_cast<std::size_t>(move.to.index)])
            if (card.index == move.card) return false;
        return true;
    }

    bool Collect() {
        // Once the button has been tapped this keeps returning true without a second tap.
        if (report_.collected || !board_.IsCollectOffered()) return report_.collected;
        host_.gestures.tap(engine::WorldToScreen(board_.AutoCollectButton->transform()->position()));
        ++report_.moves;
        report_.collected = true;
        return true;
    }

    // A page over the table (the wand's offer, an introduction) is closed as a player would.
    void CloseOpenPages() {
        if (!popups_) return;
        for (const auto& [widget, handle] : popups_->widgets) {
            // The win page stays open because WaitForWin looks for it.
            if (!popups_->WidgetPopUp(widget) || widget == PopupWidget::WIN_PAGE) continue;
            const engine::GameObject* object = handle.Get();
            // A page whose object is gone, or that has no close button, is passed over.
            const auto* page = object ? object->GetComponent<PopUpPage>() : nullptr;
            if (!page || !page->ClosedButton) continue;
            host_.gestures.tap(engine::WorldToScreen(page->ClosedButton->transform()->position()));
            Settle();
        }
    }

    void Settle() {
        float quiet = 0;
        std::vector<float> last = Signature(table_);
        // At 60 frames a second, 0.4 seconds is about 24 frames in a row with the same signature.
        // One changed position or turned card sets the count back to zero.
        for (float waited = 0; quiet < QuietTime && waited < SettleLimit; waited += Frame) {
            host_.advance(Frame);
            std::vector<float> now = Signature(table_);
            quiet = now == last ? quiet + Frame : 0;
            last = std::move(now);
        }
    }

    void WaitForWin() {
        // Running out of time is not an error: the report then comes back with won still false.
        // Without a popup manager the full 60 seconds pass.
        for (float waited = 0; waited < WinWait && !report_.won; waited += 0.1f) {
            host_.advance(0.1f);
            report_.won = popups_ && popups_->WidgetPopUp(PopupWidget::WIN_PAGE);
        }
    }

    const AutoplayHost& host_;
    const TableObjects& table_;
    CardBoard& board_;
    PopupManager* popups_;
    AutoplayReport report_;
};

}  // namespace

AutoplayReport Autoplay(const AutoplayHost& host) {
    Table* table = Table::Find();
    auto* board = table ? table->gameObject()->GetComponent<CardBoard>() : nullptr;
    // The board is tested first, and a board implies a table, so the signature never reads through
    // a null pointer.
    if (!board || Signature(table->objects).size() == PileCount) throw std::invalid_argument("autoplay: no deal in play");
    return Player(host, *table, *board).Play();
}
