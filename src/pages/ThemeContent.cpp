/*
 * Fills one tab of the theme page with cells and turns a tap into a preview. Rendering marks the
 * cell of the applied value, reuses children by position and builds the missing ones from the
 * template. A click is resolved by raycast to a cell's index, which is written to the preview
 * theme before an event announces the change. The applied theme is only read here, so the mark
 * does not follow a preview.
 */
#include "pages/ThemeContent.h"

#include <cstddef>
#include <span>
#include <string_view>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Raycast.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Log.h"
#include "pages/ThemeCell.h"
#include "platform/UBus.h"
#include "table/AudioManager.h"

namespace {

// The value names of a tab's kind; none for the music tab.
std::span<const std::string_view> ValueNames(Theme kind) {
    switch (kind) {
        case Theme::DESK: return CardDeskNames;
        case Theme::POKER: return PokeTypeNames;
        case Theme::CARD_BG: return CardBackGroundNames;
        case Theme::EFFECT: return CardEffectNames;
        case Theme::Music: break;
    }
    return {};
}

// The -1 for the music tab equals no cell index, so it can mark nothing.
int AppliedValue(Theme kind) {
    const ThemePersister& applied = *DataManager::Instance().Theme;
    switch (kind) {
        case Theme::DESK: return static_cast<int>(applied.CardDesk);
        case Theme::POKER: return static_cast<int>(applied.PokeType);
        case Theme::CARD_BG: return static_cast<int>(applied.CardBackGround);
        case Theme::EFFECT: return static_cast<int>(applied.CardEffect);
        case Theme::Music: break;
    }
    return -1;
}

// The casts take the index unchecked, so the caller must test its range first, as
// OnThemeCellSelect does.
void Preview(Theme kind, int index) {
    ThemePersister& preview = *DataManager::Instance().PreTheme;
    switch (kind) {
        case Theme::DESK: preview.CardDesk = static_cast<CardDesk>(index); break;
        case Theme::POKER: preview.PokeType = static_cast<PokeType>(index); break;
        case Theme::CARD_BG: preview.CardBackGround = static_cast<CardBackGround>(index); break;
        case Theme::EFFECT: preview.CardEffect = static_cast<CardEffect>(index); break;
        case Theme::Music: break;
    }
}

}  // namespace

// Fills row by row, with each full row centred on start.x and y falling by a cell and a gap per
// row. With 3 columns, cells 100 wide, a gap of 10 and start.x 0, a row is 320 wide and its cells
// sit at x -110, 0 and 110. The column count must not be 0, as it is a divisor.
engine::Vec2 ThemeGrid::CellPosition(int index) const {
    const int column = index % columns;
    const int row = index / columns;
    const float rowWidth = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    return {start.x - rowWidth / 2 + cellSize.x / 2 + static_cast<float>(column) * (cellSize.x + spacing.x),
            start.y - static_cast<float>(row) * (cellSize.y + spacing.y)};
}

void ThemeContent::OnEnable() { Render(); }

std::string ThemeContent::Thumbnail(int index) const {
    // The member Theme hides the enumeration of the same name here, hence the leading "::".
    const std::string& atlas = Theme == ::Theme::CARD_BG ? CommonUI : Themes;
    // The lookup is not range-checked, so the index must lie within the tab's names.
    return atlas + "/" + std::string(ValueNames(Theme)[static_cast<std::size_t>(index)]);
}

void ThemeContent::Render() {
    const int count = static_cast<int>(ValueNames(Theme).size());
    const int applied = AppliedValue(Theme);
    for (int i = 0; i < count; ++i) {
        // Child i stands for value i, so nothing else may sit among these children: one without a
        // ThemeCell ends the rendering with an error.
        engine::GameObject* object = gameObject()->GetChild(i);
        if (!object) object = engine::Instantiate(CellTemplate, gameObject());
        auto* cell = object ? object->GetComponent<ThemeCell>() : nullptr;
        if (!cell) {
            engine::Log::Error("ThemeContent: the cell template builds no ThemeCell");
            return;
        }
        cell->SetSelected(i == applied);
        cell->Index = i;
        cell->SetPicture(Thumbnail(i));
        engine::RectTransform* rect = object->transform();
        // Anchors the cell to the top centre of its parent, the point from which its position is
        // measured.
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetSizeDelta(Content.cellSize);
        rect->SetAnchoredPosition(Content.CellPosition(i));
    }
}

void ThemeContent::OnPointerClick(engine::PointerEventData& e) {
    // Goes through all the hits, not just the first, so a cell lying under another object is still
    // found.
    for (const engine::RaycastResult& hit : engine::RaycastAll(e.position))
        if (hit.gameObject->tag == ThemeCell::CellTag)
            if (auto* cell = hit.gameObject->GetComponent<ThemeCell>()) OnThemeCellSelect(cell->Index);
}

void ThemeContent::OnThemeCellSelect(int index) {
    AudioManager::Instance()->PlayNewSound("mouse_click");
    if (index < 0 || index >= static_cast<int>(ValueNames(Theme).size())) {
        engine::Log::Error("ThemeContent: no value " + std::to_string(index) + " in this tab");
        return;
    }
    Preview(Theme, index);
    UBus::Post(UBusEventType::THEME_REFRESH);
}
