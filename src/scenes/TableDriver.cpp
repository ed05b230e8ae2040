/*
 * Lets a driver read the card table and play it by name. Names are looked up as cards and piles,
 * turned into screen points and passed to the tap and drag gestures that the host supplies. One
 * list of named piles serves the dump and the lookups in both directions, so they agree on names
 * and order. Lookup failures travel back as error text, which the registered commands throw as
 * std::invalid_argument. The commands find the table afresh on every run, so no table pointer is
 * kept between them.
 */
#include "scenes/TableDriver.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "deal/CardName.h"
#include "engine/FrameStep.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/io/NumberText.h"
#include "engine/core/Scene.h"
#include "pages/TopBanner.h"
#include "scenes/TableScene.h"
#include "table/CardView.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// The height of the strip of a covered card that stays in sight.
constexpr float VisibleStrip = 40;

// Indices start at 0 here, so "column2" is the pile that the spoken labels call "Column 3". The
// order is also the search order of the lookups.
std::vector<std::pair<std::string, Tableau*>> NamedPiles(const TableObjects& table) {
    std::vector<std::pair<std::string, Tableau*>> piles = {{"stock", table.stock}, {"waste", table.waste}};
    for (std::size_t i = 0; i < table.foundations.size(); ++i)
        piles.emplace_back("foundation" + std::to_string(i), table.foundations[i]);
    for (std::size_t i = 0; i < table.columns.size(); ++i) piles.emplace_back("column" + std::to_string(i), table.columns[i]);
    return piles;
}

// The local point is measured from the rect's own origin and goes through world space, so the
// object's place in the tree is taken into account.
Vec2 ScreenPointOf(const engine::RectTransform* rect, Vec2 local) {
    return engine::WorldToScreen(rect->TransformPoint({local.x, local.y, 0}));
}

// Writes the error only when it returns null. The result points into the Table object and must not
// outlive it.
const TableObjects* CurrentTable(std::string& error) {
    Table* table = Table::Find();
    if (!table) error = "no card table in the scene";
    return table ? &table->objects : nullptr;
}

}  // namespace

// The "#" mark appears only when the caller asks for the face state; lookups leave it out, so a
// face-down card is found by its plain name.
std::string CardLabel(const CardView& card, bool withFaceState) {
    return (withFaceState && !card.FrontVisable() ? "#" : "") + CardName(card.Data().Index());
}

nlohmann::json DumpPiles() {
    // Starts as an object so that a scene without a table dumps as {} and not as null.
    nlohmann::json piles = nlohmann::json::object();
    Table* table = Table::Find();
    if (!table) return piles;
    for (const auto& [name, pile] : NamedPiles(table->objects)) {
        nlohmann::json cards = nlohmann::json::array();
        for (const CardView* card : pile->cards) cards.push_back(CardLabel(*card, true));
        piles[name] = std::move(cards);
    }
    return piles;
}

std::optional<nlohmann::json> DumpMoves() {
    const auto* banner = engine::Scene::Get().FindObjectOfType<TopBanner>(true);
    if (!banner) return std::nullopt;
    return nlohmann::json(banner->StepCounter());
}

CardView* FindCard(const TableObjects& table, std::string_view name, std::string& error) {
    // Cards are matched pile by pile, and only those lying in one of the named piles can be found.
    for (const auto& [pileName, pile] : NamedPiles(table))
        for (CardView* card : pile->cards)
            if (CardLabel(*card) == name) return card;
    error = "unknown card '" + std::string(name) + "' (a rank A, 2-10, J, Q, K and a suit C, H, D, S, lying in a pile)";
    return nullptr;
}

Tableau* FindPile(const TableObjects& table, std::string_view name, std::string& error) {
    for (const auto& [pileName, pile] : NamedPiles(table))
        if (pileName == name) return pile;
    error = "unknown pile '" + std::string(name) + "' (stock, waste, foundation0-3, column0-6)";
    return nullptr;
}

// The reverse of FindPile, comparing addresses; a pile outside the table gives an empty name.
std::string PileName(const TableObjects& table, const Tableau& pile) {
    for (const auto& [name, listed] : NamedPiles(table))
        if (listed == &pile) return name;
    return {};
}

Vec2 CardTouchPoint(const CardView& card) {
    // A card outside a tableau, or the last one in its pile, is not covered and is touched at its
    // origin.
    const bool covered = card.tableau() && !card.IsLastedInTableau();
    // Aims at the middle of the visible strip at the top edge: a card 200 high gives 100 - 20 =
    // 80. A touch at the centre could land on the card lying over it.
    const float y = covered ? card.Height() / 2 - VisibleStrip / 2 : 0;
    return ScreenPointOf(card.transform(), {0, y});
}

Vec2 PileDropPoint(const Tableau& pile) {
    // The last card marks where the pile currently ends; an empty pile uses its EmptyCard
    // placeholder if it has one, else its own transform.
    if (const CardView* last = pile.LastCard()) return ScreenPointOf(last->transform(), {0, 0});
    const engine::RectTransform* place = pile.EmptyCard ? pile.EmptyCard->transform() : pile.transform();
    return ScreenPointOf(place, {0, 0});
}

TableGestures TableGestures::Frames(float frameTime) {
    // Captures the frame time by value because the gestures outlive this call.
    const auto frame = [frameTime] { engine::Step(frameTime); };
    TableGestures gestures;
    gestures.tap = [frame](Vec2 point) {
        // Press and release each get a frame of their own, so the engine steps once with the
        // pointer down before it goes up.
        engine::Input::Get().PushPointerDown(point);
        frame();
        engine::Input::Get().PushPointerUp(point);
        frame();
    };
    gestures.drag = [frame](Vec2 from, Vec2 to, int steps) {
        engine::Input::Get().PushPointerDown(from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            // Moves by equal fractions: with 4 steps the pointer stands at 25, 50, 75 and 100
            // percent, so it is already at the target before the release. The whole drag takes
            // steps + 2 frames.
            engine::Input::Get().PushPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            frame();
        }
        engine::Input::Get().PushPointerUp(to);
        frame();
    };
    return gestures;
}

std::optional<std::string> TapCard(std::string_view name, const TableGestures& gestures) {
    std::string error;
    const TableObjects* table = CurrentTable(error);
    // Each lookup runs only if the one before succeeded, so the error keeps the first failure.
    CardView* card = table ? FindCard(*table, name, error) : nullptr;
    if (!card) return error;
    gestures.tap(CardTouchPoint(*card));
    // No error means the gesture was sent, not that the game accepted a move.
    return std::nullopt;
}

std::optional<std::string> DragCard(std::string_view name, std::string_view pileName, int steps,
                                    const TableGestures& gestures) {
    std::string error;
    const TableObjects* table = CurrentTable(error);
    CardView* card = table ? FindCard(*table, name, error) : nullptr;
    Tableau* pile = card ? FindPile(*table, pileName, error) : nullptr;
    if (!pile) return error;
    // At least one step, so the pointer moves before it is released and the division by the step
    // count stays valid.
    gestures.drag(CardTouchPoint(*card), PileDropPoint(*pile), std::max(steps, 1));
    return std::nullopt;
}

std::optional<std::string> TapStock(const TableGestures& gestures) {
    std::string error;
    const TableObjects* table = CurrentTable(error);
    if (!table) return error;
    // Aims at the pile itself and not at a card, so an empty stock can be tapped too.
    gestures.tap(ScreenPointOf(table->stock->transform(), {0, 0}));
    return std::nullopt;
}

namespace {

void ThrowIfFailed(const std::optional<std::string>& error) {
    if (error) throw std::invalid_argument(*error);
}

void ExpectWords(const std::vector<std::string>& words, std::size_t min, std::size_t max, const char* usage) {
    if (words.size() < min || words.size() > max) throw std::invalid_argument(std::string("usage: ") + usage);
}

// As many as the driver's own drag takes: a bigger count is a typo that would run for hours.
constexpr long long MostDragSteps = 1000;

int Steps(const std::vector<std::string>& words) {
    // STEPS is optional and defaults to 8; the index below relies on this check.
    if (words.size() < 3) return 8;
    const auto steps = engine::ParseInteger(words[2]);
    // The range is tested on the parsed number before the cast, so narrowing to int cannot change
    // it.
    if (steps && *steps >= 1 && *steps <= MostDragSteps) return static_cast<int>(*steps);
    throw std::invalid_argument("drag-card: STEPS must be a whole number from 1 to 1000, not '" + words[2] + "'");
}

}  // namespace

void RegisterTableDriver(const TableDriverHost& host) {
    host.addSection("piles", [] { return DumpPiles(); });
    // Without a banner the section is null, which differs from a count of 0.
    host.addSection("moves", [] { return DumpMoves().value_or(nlohmann::json()); });
    // Copied so that the command handlers hold their own gestures and do not depend on the host
    // reference after registration.
    const TableGestures gestures = host.gestures;
    host.addCommand("tap-card", "tap-card CARD", [gestures](const std::vector<std::string>& words) {
        ExpectWords(words, 1, 1, "tap-card CARD");
        ThrowIfFailed(TapCard(words[0], gestures));
    });
    host.addCommand("drag-card", "drag-card CARD PILE [STEPS]", [gestures](const std::vector<std::string>& words) {
        ExpectWords(words, 2, 3, "drag-card CARD PILE [STEPS]");
        // Steps is evaluated before DragCard runs, so a bad count throws before any pointer input
        // is sent.
        ThrowIfFailed(DragCard(words[0], words[1], Steps(words), gestures));
    });
    host.addCommand("tap-stock", "tap-stock", [gestures](const std::vector<std::string>& words) {
        ExpectWords(words, 0, 0, "tap-stock");
        ThrowIfFailed(TapStock(gestures));
    });
}
