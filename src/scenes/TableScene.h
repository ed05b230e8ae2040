#pragma once
// The card table's object tree: the desk picture ("Desk", beside the table so that it stays in
// view behind the home page), the surface drags move over ("GameBoard"), the four foundations, the waste
// ("FlipsTableau") and the stock ("StarterTableau") in a row under the banner strip, the seven
// columns below them, the containers cards are made in and carried on, the effects layer, and
// the pile groups, the undo record and the stock tap wired to them.
#include <array>

#include "board/ActionRecord.h"
#include "board/CardDeck.h"
#include "board/FoundationDeck.h"
#include "board/StockAndWasteDeck.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/ObjectPool.h"
#include "table/CardTableau.h"
#include "table/FlipsTableau.h"
#include "table/FoundationStack.h"
#include "table/StarterTableau.h"

namespace engine {
class Image;
}

struct TableObjects {
    engine::GameObject* root = nullptr;       // "CardContent", with the table's group opacity
    engine::Image* desk = nullptr;            // the desk picture, drawn under "CardContent"
    engine::GameObject* gameBoard = nullptr;  // the clear surface drags move over
    std::array<CardTableau*, 7> columns{};
    std::array<FoundationStack*, 4> foundations{};
    StarterTableau* stock = nullptr;
    FlipsTableau* waste = nullptr;
    CardDeck* cardRoot = nullptr;
    FoundationDeck* foundationDeck = nullptr;
    StockAndWasteDeck* stockAndWaste = nullptr;
    ActionRecord* record = nullptr;
    engine::GameObject* starter = nullptr;   // where card objects are made, on the stock
    engine::GameObject* exchange = nullptr;  // carries dragged cards above everything
    engine::ObjectPool* pool = nullptr;
};

// Sits on the table's root so the parts above can find the table's objects.
class Table : public engine::Component {
public:
    TableObjects objects;

    // The first table in the scene, or null.
    [[nodiscard]] static Table* Find();
};

// Builds the table under `parent` (a root when null). Effects come from `pool`; without one the
// table makes its own.
Table* BuildTable(engine::GameObject* parent = nullptr, engine::ObjectPool* pool = nullptr);
