/*
 * Turns what is drawn into a flat list of focus stops and picks the next one for an arrow.
 * TableStops walks the table's piles, while ControlStops starts from the scene's paint list, so a
 * control with nothing painted gives no stop. StepToward scores stops freely by distance and suits
 * pages; TableStep keeps to the rows and columns of the table. Both work on the centres of the
 * stops' bounds and return an index into the list they were given, which holds for that list
 * alone.
 */
#include "scenes/KeyFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "scenes/TableScene.h"

using engine::Rect;
using engine::Vec2;

namespace {

// Controls whose centres lie this close in height read as one row.
constexpr float RowBand = 40;
// A stop off to the side counts this many times its sideways distance against it.
constexpr float SidewaysWeight = 3;

Rect BoundsOf(const engine::GameObject& object) { return engine::ScreenBounds(*object.transform()); }

// A covered card shows only its strip above the next card.
Rect CardBounds(const Tableau& pile, const CardView& card) {
    // With the card at y 100 and 200 high, a next card at y 140 cuts the height to 40. When the
    // next card does not start inside this one, as when either is in flight, the full height
    // stays.
    Rect bounds = BoundsOf(*card.gameObject());
    const int next = pile.IndexOf(&card) + 1;
    if (const CardView* above = pile.GetCard(next)) {
        const Rect cover = BoundsOf(*above->gameObject());
        if (cover.y > bounds.y && cover.y < bounds.y + bounds.height) bounds.height = cover.y - bounds.y;
    }
    return bounds;
}

// An empty pile is outlined by its EmptyCard when it has one, otherwise by its own object.
Rect PileBounds(const Tableau& pile) {
    if (const CardView* top = pile.LastCard()) return BoundsOf(*top->gameObject());
    return BoundsOf(pile.EmptyCard ? *pile.EmptyCard->gameObject() : *pile.gameObject());
}

void AddPile(std::vector<FocusStop>& stops, Tableau* pile) {
    if (pile) stops.push_back({pile, {}, {}, PileBounds(*pile)});
}

void AddColumn(std::vector<FocusStop>& stops, Tableau* column) {
    if (!column) return;
    // If the loop adds nothing, the column is empty or wholly face down and gets one stop without
    // a card, so the arrows can still reach it.
    const std::size_t before = stops.size();
    for (CardView* card : column->cards)
        if (card->FrontVisable()) stops.push_back({column, card, {}, CardBounds(*column, *card)});
    if (stops.size() == before) AddPile(stops, column);
}

// An object counts as under itself, so a control that sits on `within` itself is kept.
bool IsUnder(const engine::GameObject* object, const engine::GameObject* ancestor) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

// Touching the canvas is enough: a control half off the edge still counts, one wholly outside or
// without size does not.
bool OnCanvas(const Rect& bounds) {
    const Vec2 canvas = engine::Scene::Get().canvasSize();
    return bounds.width > 0 && bounds.height > 0 && bounds.x < canvas.x && bounds.y < canvas.y &&
           bounds.x + bounds.width > 0 && bounds.y + bounds.height > 0;
}

// The nearest control up the chain of each object drawn with some opacity, in drawing order.
std::vector<engine::Selectable*> DrawnControls() {
    std::vector<engine::Selectable*> found;
    for (const engine::PaintEntry& entry : engine::Scene::Get().BuildPaintList().entries()) {
        if (entry.alpha <= 0 || !entry.gameObject->activeInHierarchy()) continue;
        for (engine::GameObject* object = entry.gameObject; object; object = object->parent())
            if (auto* control = object->GetComponent<engine::Selectable>()) {
                // A button with a background, an icon and a text is painted several times but must
                // be listed once.
                if (std::find(found.begin(), found.end(), control) == found.end()) found.push_back(control);
                // The search stops at the nearest control, so one nested in another does not bring
                // in the outer one through its own pictures.
                break;
            }
    }
    return found;
}

// How far along the arrow the offset goes, and how far to its side.
std::pair<float, float> AlongAndAside(Vec2 offset, engine::Key arrow) {
    // Heights grow downwards, so Up negates y. An offset of (-100, 20) gives 100 along and 20
    // aside for Left, and -100 along for Right. Any key but the first three is read as Down.
    switch (arrow) {
        case engine::Key::Left: return {-offset.x, std::abs(offset.y)};
        case engine::Key::Right: return {offset.x, std::abs(offset.y)};
        case engine::Key::Up: return {-offset.y, std::abs(offset.x)};
        default: return {offset.y, std::abs(offset.x)};
    }
}

bool InColumns(const TableObjects& table, const FocusStop& stop) {
    return std::find(table.columns.begin(), table.columns.end(), stop.pile.Get()) != table.columns.end();
}

// Among the stops `take` accepts, the one `better` ranks first.
template <class Take, class Better>
std::optional<std::size_t> Best(const std::vector<FocusStop>& stops, Take take, Better better) {
    // A later stop replaces the best only when it ranks strictly better, so on a tie the earlier
    // one in the list stays.
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < stops.size(); ++i)
        if (take(stops[i]) && (!best || better(stops[i], stops[*best]))) best = i;
    return best;
}

}  // namespace

bool FocusStop::Same(const FocusStop& other) const {
    // Cards are compared without their piles, so a card that moved to another pile is still the
    // same stop. A card never equals a bare pile, and two empty stops are the same.
    if (card || other.card) return card.Get() == other.card.Get();
    if (control || other.control) return control.Get() == other.control.Get();
    return pile.Get() == other.pile.Get();
}

std::vector<FocusStop> TableStops(const TableObjects& table) {
    std::vector<FocusStop> stops;
    // The order matters to callers that fall back to the first stop: that is the stock whenever
    // the table has one. Null piles are skipped.
    AddPile(stops, table.stock);
    AddPile(stops, table.waste);
    for (FoundationStack* foundation : table.foundations) AddPile(stops, foundation);
    for (CardTableau* column : table.columns) AddColumn(stops, column);
    return stops;
}

std::vector<FocusStop> ControlStops(const engine::GameObject* within, const engine::GameObject* outside) {
    std::vector<FocusStop> stops;
    for (engine::Selectable* control : DrawnControls()) {
        const engine::GameObject* object = control->gameObject();
        if (!control->isActiveAndEnabled() || !control->IsInteractable()) continue;
        if ((within && !IsUnder(object, within)) || (outside && IsUnder(object, outside))) continue;
        const Rect bounds = BoundsOf(*object);
        if (OnCanvas(bounds)) stops.push_back({{}, {}, control, bounds});
    }
    std::stable_sort(stops.begin(), stops.end(), [](const FocusStop& a, const FocusStop& b) {
        const Vec2 p = a.bounds.center(), q = b.bounds.center();
        if (std::abs(p.y - q.y) > RowBand) return p.y < q.y;
        return p.x < q.x;
    });
    return stops;
}

std::optional<std::size_t> StepToward(const std::vector<FocusStop>& stops, const Rect& from, engine::Key arrow) {
    std::optional<std::size_t> best;
    float bestScore = 0;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const auto [along, aside] = AlongAndAside(stops[i].bounds.center() - from.center(), arrow);
        // Drops the starting stop itself, at distance 0, together with what lies behind or level
        // with it.
        if (along < 1) continue;
        // A stop 100 ahead and 50 aside scores 100 + 3 * 50 = 250 and loses to one straight ahead
        // at 200.
        const float score = along + SidewaysWeight * aside;
        if (!best || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

std::optional<std::size_t> TableStep(const TableObjects& table, const std::vector<FocusStop>& stops,
                                     const FocusStop& from, engine::Key arrow) {
    const Vec2 at = from.bounds.center();
    const bool columns = InColumns(table, from);
    const auto offset = [at](const FocusStop& stop) { return stop.bounds.center() - at; };
    const auto nearerAcross = [&](const FocusStop& a, const FocusStop& b) {
        // Distances across that differ by no more than one point count as equal, and then height
        // decides. This is how a step into a column, whose cards share about the same x, lands on
        // the card nearest in height.
        const float ax = std::abs(offset(a).x), bx = std::abs(offset(b).x);
        return std::abs(ax - bx) > 1 ? ax < bx : std::abs(offset(a).y) < std::abs(offset(b).y);
    };
    const bool sideways = arrow == engine::Key::Left || arrow == engine::Key::Right;
    // Multiplying by the sign makes a step in the arrow's direction positive, so one test of >= 1
    // serves both directions of an axis.
    const float sign = arrow == engine::Key::Left || arrow == engine::Key::Up ? -1.0f : 1.0f;
    // Keeping to stops at least one point across also rules out the other cards of a column
    // stacked straight above each other.
    if (sideways)
        return Best(
            stops,
            [&](const FocusStop& s) { return s.pile && InColumns(table, s) == columns && sign * offset(s).x >= 1; },
            nearerAcross);
    // Up and down within the pile first.
    if (auto within = Best(
            stops, [&](const FocusStop& s) { return s.pile.Get() == from.pile.Get() && sign * offset(s).y >= 1; },
            [&](const FocusStop& a, const FocusStop& b) { return std::abs(offset(a).y) < std::abs(offset(b).y); }))
        return within;
    // Then across the rows: up from the columns to the top row, down into a column's top-most card.
    if (columns == (sign > 0)) return std::nullopt;
    const auto take = [&](const FocusStop& s) { return s.pile && InColumns(table, s) != columns; };
    const auto target = Best(stops, take, nearerAcross);
    // Each pile of the top row has a single stop, so going up the target is final. Going down it
    // settles just which column is meant, and the search below takes that column's highest stop.
    if (!target || columns) return target;
    return Best(
        stops, [&](const FocusStop& s) { return s.pile.Get() == stops[*target].pile.Get(); },
        [](const FocusStop& a, const FocusStop& b) { return a.bounds.y < b.bounds.y; });
}
