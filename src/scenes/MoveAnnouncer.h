#pragma once
// Says every move of the table as it is recorded, whoever made it (a touch, a key, a hint, the
// board's own move home): "Moved Queen of hearts, column 4", "Drew Five of clubs", "Undone".
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CardView;
class Table;
class Tableau;

class MoveAnnouncer : public engine::Component {
public:
    engine::Handle<Table> table;

    void Update(float dt) override;

private:
    // The newest recorded move as last seen: its first card, its piles and the record's length.
    const CardView* card_ = nullptr;
    const Tableau* from_ = nullptr;
    const Tableau* to_ = nullptr;
    std::size_t moves_ = 0;
};
