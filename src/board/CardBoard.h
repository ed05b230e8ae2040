#pragma once
// The controller of the card table: starts a deal (generated, or the tutorial's hand-made
// layout), turns touches into moves that the piles allow, keeps the per-deal counters, runs the
// automatic foundation moves, offers and runs the final auto-collect, books the win, and runs
// the magic wand's column choice. The rules of play stay with the piles and the pile groups.
#include <string>
#include <utility>
#include <vector>

#include "board/BoardHooks.h"
#include "data/CurrentDeal.h"
#include "deal/CardData.h"
#include "deal/CardTypes.h"
#include "engine/core/Component.h"
#include "engine/core/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Raycast.h"
#include "engine/core/Template.h"
#include "platform/UBus.h"
#include "table/MoveAction.h"

class CardDeck;
class CardView;
class FlipsTableau;
class FoundationDeck;
class MagicWandView;
class StarterTableau;
class Tableau;

// Which deal is on the table: for the saved table, the driver's dump and the statistics.
struct DealIdentity {
    int id = 0;
    GameType kind = GameType::Winning;
    std::string code;
    // "YYYY-MM-DD" for the day's deal.
    std::string date;
    // Served by the difficulty layers, and booked in their streaks; the day's deal and a deal
    // played by its code are neither.
    bool layered = true;
};

// The helpers the player has used on the deal in play.
struct DealHelpers {
    bool hint = false;
    bool undo = false;
    bool wand = false;
};

class CardBoard : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
public:
    static constexpr float DistributeDelay = 0.1f;
    static constexpr float DealHintDelay = 10;
    static constexpr float TouchHintDelay = 15;
    static constexpr float IdleHintDelay = 35;
    // CHECK_COLLECT events handled since the player's last move before the chain stops.
    static constexpr int AutoMoveLimit = 5;
    static constexpr float CollectDelay = 0.03f;
    static constexpr int WinCrowns = 104;
    static constexpr int TableauCards = 28;

    // Filled by the game's set-up: the parts above the board.
    BoardHooks hooks;

    // Carries the dragged cards and follows the pointer.
    engine::GameObject* Exchange = nullptr;
    FoundationDeck* foundationDeck = nullptr;
    // The pile last passed over during the drag: the drop target.
    Tableau* cardTableau = nullptr;
    // The picked card and every card lying on it.
    std::vector<CardView*> Cards;
    // Index = place in the deal (0-51); created on first use, reused from deal to deal.
    std::vector<engine::GameObject*> CardCache;
    bool IsBeginDraging = false;
    bool IsTouching = false;
    // The player has touched the table during this deal: the clock runs from then.
    bool BeginTiming = false;
    bool MagicwandShow = false;
    // From a new deal until its cards leave the stock for the columns: a card drawn or moved
    // then would lie under the dealt cards, so the board and the stock take no touch.
    bool Dealing = false;
    CardDeck* CardRoot = nullptr;
    engine::Template CardTemplate;
    // Where card objects are made and parked before a deal.
    engine::GameObject* Starter = nullptr;
    ::StarterTableau* starterTableau = nullptr;
    ::FlipsTableau* FlipsTableau = nullptr;
    BoardBanner* topBanner = nullptr;
    MagicWandView* WandView = nullptr;
    engine::GameObject* AutoCollectButton = nullptr;
    // Near the magic wand button: where the hint's hand points when nothing else can move.
    engine::GameObject* MagicHand = nullptr;
    // Automatic foundation moves since the player's last move.
    int autoCollectCount = 0;
    // Stock draws since the player's last move.
    int FlipCount = 0;
    DealIdentity deal;
    DealHelpers used;

    void Awake() override;

    void StartGame(GameType gameType, bool isNewGame);
    // Deals a given code outside the difficulty layers (the day's deal, a deal by its code).
    void StartGivenDeal(DealIdentity given);
    void Clear();
    engine::GameObject* GetCardObj(int index);
    void AutoCollect();

    [[nodiscard]] std::vector<engine::GameObject*> WinCards() const;
    [[nodiscard]] bool ReallyStarted() const { return BeginTiming; }
    [[nodiscard]] ::StarterTableau* StarterTableau() const { return starterTableau; }
    [[nodiscard]] bool IsCollectOffered() const;
    [[nodiscard]] bool TutorialShowing() const;
    // Every move while no tutorial shows; during it only the move it teaches.
    [[nodiscard]] bool TutorialAllows(const Tableau* from, const Tableau* to) const;
    // The deal is being collected or is won: nothing is left to play on it.
    [[nodiscard]] bool IsDealOver() const { return dealOver_; }

    // Dealt and neither won nor cleared away: the table is worth keeping.
    [[nodiscard]] bool DealInPlay() const { return inPlay_; }
    // No finger on the table and no card moving: the last move is complete.
    [[nodiscard]] bool AtRest() const;
    [[nodiscard]] CurrentDeal Snapshot() const;
    // Lays a saved table out as it was, at once, without a new deal's bookkeeping. The table must
    // have been checked (CurrentDeal::FindFault).
    void Resume(const CurrentDeal& saved);

    void SetTableuTutorial(int tableu, bool floatUp);
    void SetFoundationTutorial(int stackId, bool floatUp);
    [[nodiscard]] std::vector<CardView*> GetTableuOpenCards(int tableu) const;

    void OnEvent(const UBusEvent& e);
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    // Moves chosen by key instead of by touch: each makes the move when the table allows it,
    // shakes the cards when it does not, and answers whether it moved. Keys move nothing while a
    // finger is on the table, while the deal is being dealt or is over, or while the magic wand
    // waits for its column.
    [[nodiscard]] bool TakesKeys() const;
    // The card and every card lying on it onto `to`, as a drop there would.
    bool KeyMove(CardView* card, Tableau* to);
    // The card alone onto its foundation.
    bool KeyHome(CardView* card);
    // While the magic wand waits for its column (MagicwandShow), casts it on `pile` when that is
    // a column the wand can pull cards from; false otherwise.
    bool CastWandOn(Tableau* pile);

    // The hint prop: plays up to three moves, or points with the hand.
    void Hint();
    // The automatic arrow on one possible move; re-arms itself while the player is idle.
    void CheckAutoHint();
    [[nodiscard]] bool CheckFoundatioHint(const std::vector<CardView*>& foundationCards, CardView* cardView);

private:
    void ShowCollect(bool collect);
    void StartPuzzle();
    void LayOutPuzzle();
    void DistributeCards();
    void CheckCollect();
    void AsyncCollect();
    void Win();
    void UpdateSelect(const std::vector<engine::RaycastResult>& hits);
    [[nodiscard]] const std::vector<engine::RaycastResult>& GetCardsRootResults() const { return hits_; }

    // What every move of the player starts and ends with, by touch or by key.
    void PrepareMove();
    void FinishMove();
    void PickCards();
    [[nodiscard]] bool DropFits() const;
    void PlaceCards();
    void Drop();
    void Tap();
    void ChooseWandColumn();
    [[nodiscard]] std::vector<MoveAction> WandMoves(Tableau* column, const std::vector<CardView*>& drawn) const;
    [[nodiscard]] CardView* NextCollectCard() const;
    [[nodiscard]] int CardsLeftToCollect() const;
    // A drop, a tap or a move the board makes for the player.
    void CountPlayerMove();
    void AddStep();
    void ScheduleAutoHint(float delay);
    void TutorialNext() const;

    void BeginDeal(GameType gameType, const std::vector<CardDataPtr>& list, float leftSeconds);
    // The deal is won: booked once in the statistics, and no longer kept for a restart.
    void FinishDeal(int moves);
    void OfferCollectWhenAllOpen();
    void WatchUndo();
    [[nodiscard]] std::vector<std::pair<std::string, Tableau*>> NamedPiles() const;
    [[nodiscard]] Tableau* PileNamed(const std::string& name) const;
    // Every card on the table as a deal code, pile after pile: the lesson's layout is no dealt
    // code, but its table is kept with one.
    [[nodiscard]] std::string CodeOnTable() const;

    // Reads, once per deal, whether this win is the day's first; the win time is written after.
    void NoteFirstWin();

    std::vector<engine::RaycastResult> hits_;
    bool dealOver_ = false;
    bool inPlay_ = false;
    // The pointer of the touch in progress: other fingers are ignored until it is lifted.
    int touchPointer_ = 0;
};
