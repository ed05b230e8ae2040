#pragma once
// One tab of the theme page: a grid of cells, one per value of its kind's enumeration, each
// showing that value's thumbnail, with the applied value marked. A tap on a cell puts the value
// into the previewed theme and asks for the preview.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

// The kinds of choice, one tab each.
enum class Theme { DESK = 0, POKER = 1, CARD_BG = 2, EFFECT = 3, Music = 4 };

// Where cell i of a tab sits: row by row from the top left, `columns` to a row.
struct ThemeGrid {
    int columns = 3;
    engine::Vec2 cellSize{200, 200};
    engine::Vec2 spacing{20, 20};
    // The anchored position of the first cell's centre, from the tab's top edge.
    engine::Vec2 start{0, -120};

    [[nodiscard]] engine::Vec2 CellPosition(int index) const;
};

class ThemeContent : public engine::Component, public engine::IPointerClickHandler {
public:
    ::Theme Theme = ::Theme::DESK;
    // Atlas names: the card backs' and the thumbnails'.
    std::string CommonUI = "card_back";
    std::string Themes = "Themes";
    engine::Template CellTemplate;
    ThemeGrid Content;

    // Each time the tab is shown it is drawn afresh.
    void OnEnable() override;
    // Every cell under the pointer is taken as chosen.
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnThemeCellSelect(int index);

    // Lays out one cell per value of the kind and marks the applied one.
    void Render();

private:
    [[nodiscard]] std::string Thumbnail(int index) const;
};
