#pragma once
// The piles of the position model: a plain pile and its column, foundation and stock kinds, each
// carrying the Klondike rule for what it accepts.
#include <memory>
#include <string>
#include <vector>

#include "deal/solver/Card.h"

class Table {
public:
    Table() = default;
    explicit Table(std::string pileName) : name(std::move(pileName)) {}
    virtual ~Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    std::vector<CardPtr> Cards;

    virtual void AddCard(const CardPtr& card);
    virtual void RemoveCard(const CardPtr& card);
    [[nodiscard]] virtual bool CanAdd(const Card& card) const;
    [[nodiscard]] virtual std::vector<CardPtr>& GetCards();
    [[nodiscard]] virtual std::vector<CardPtr> GetCloseCards() const;
    [[nodiscard]] virtual std::unique_ptr<Table> Clone() const;

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // Throws std::out_of_range outside the pile.
    [[nodiscard]] CardPtr GetCard(int index) const;
    [[nodiscard]] CardPtr FirstCard() const;
    [[nodiscard]] CardPtr LastCard() const;
    [[nodiscard]] int Count() const { return static_cast<int>(Cards.size()); }
    [[nodiscard]] int CloseCount() const;
    [[nodiscard]] bool FirstOpenCard(const Card& card) const;

protected:
    // Copies every card of this pile into target, through target's own AddCard.
    void CloneCardsInto(Table& target) const;

    std::string name;
};

// A tableau column: alternating colours downwards, a King on an empty column.
class PileTable : public Table {
public:
    using Table::Table;
    void RemoveCard(const CardPtr& card) override;
    [[nodiscard]] bool CanAdd(const Card& card) const override;
    [[nodiscard]] std::unique_ptr<Table> Clone() const override;
};

// A foundation: an Ace, then the next rank of the same suit; its cards lie face up.
class Foundation : public Table {
public:
    using Table::Table;
    void AddCard(const CardPtr& card) override;
    [[nodiscard]] bool CanAdd(const Card& card) const override;
    [[nodiscard]] std::unique_ptr<Table> Clone() const override;
};

// The stock: takes anything, face down; its last card is drawn first.
class StockTable : public Table {
public:
    using Table::Table;
    void AddCard(const CardPtr& card) override;
    [[nodiscard]] std::unique_ptr<Table> Clone() const override;
};
