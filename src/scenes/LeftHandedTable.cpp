#include "scenes/LeftHandedTable.h"

#include <cstddef>

#include "engine/core/RectTransform.h"
#include "engine/io/SettingsStore.h"
#include "scenes/TableLayout.h"

namespace LeftHandedTable {

namespace {

void PlaceX(engine::Component* pile, float x) {
    engine::RectTransform* rect = pile->transform();
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

}  // namespace

bool Stored() { return engine::SettingsStore::Instance().GetBool(SettingKey, false); }

void Set(bool leftHanded) {
    engine::SettingsStore::Instance().SetBool(SettingKey, leftHanded);
    if (Table* table = Table::Find()) Lay(table->objects, leftHanded);
}

void Lay(TableObjects& table, bool leftHanded) {
    using namespace TableLayout;
    // The row's places are given for the right hand, from the canvas centre: the mirror flips their sign.
    const float side = leftHanded ? -1.0f : 1.0f;
    for (std::size_t i = 0; i < table.foundations.size(); ++i) {
        FoundationStack* foundation = table.foundations[i];
        PlaceX(foundation, side * FoundationX[i]);
        // The popup sits on the effects layer, outside the pile, where copies of it appear.
        if (foundation->CollectHintShown) foundation->CollectHintShown->transform()->SetPosition(foundation->transform()->position());
    }
    PlaceX(table.stock, side * StockX);
    PlaceX(table.waste, side * WasteX);
}

}  // namespace LeftHandedTable
