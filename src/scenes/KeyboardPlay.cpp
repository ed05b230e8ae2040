/*
 * Runs keyboard play on top of the table and the pages. OnKey first settles the focus on a stop
 * that exists now, then hands the key to a method that moves the focus, moves a card through the
 * board, or clicks a control as a pointer would. Stops are found afresh at each use; between keys
 * the component remembers the focus, the held card and whether the keys are in use. Update settles
 * the focus again each frame, so it survives pages and cards that come and go, and places the two
 * rings. A pointer press ends the spell of keys until the next key.
 */
#include "scenes/KeyboardPlay.h"

#include <algorithm>

#include "board/CardBoard.h"
#include "engine/core/Canvas.h"
#include "engine/core/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "flow/PopUpPage.h"
#include "flow/PopupManager.h"
#include "platform/Announcer.h"
#include "scenes/MoveAnnouncer.h"
#include "scenes/GameScene.h"
#include "scenes/SpokenLabels.h"
#include "scenes/TableScene.h"

using engine::GameObject;
using engine::Key;

namespace {

// Above the pages and the toast, below the loading page.
constexpr int RingSortingOrder = 2900;
constexpr float RingThickness = 8;
// How far the ring stands off its object.
constexpr float RingMargin = 6;
constexpr engine::Color FocusColor{1, 0.82f, 0.1f, 1};
constexpr engine::Color HeldColor{0.3f, 0.8f, 1, 1};

// Searches depth first, the object itself before its children, and gives the first match; a null
// object gives null.
GameObject* FindNamed(GameObject* object, std::string_view name) {
    if (!object) return nullptr;
    if (object->name == name) return object;
    for (int i = 0; i < object->childCount(); ++i)
        if (GameObject* found = FindNamed(object->GetChild(i), name)) return found;
    return nullptr;
}

// Four bars round a rect that the ring's own rect sets.
GameObject* BuildRing(GameObject* parent, const char* name, engine::Color color) {
    GameObject* ring = engine::Scene::Get().Create(name, parent);
    auto* canvas = ring->AddComponent<engine::Canvas>();
    // Lets the ring sort by its own order and not by that of the canvas it sits under.
    canvas->overrideSorting = true;
    canvas->sortingOrder = RingSortingOrder;
    struct Edge {
        const char* name;
        engine::Vec2 min, max, size;
    };
    // Anchors count upwards, so Top sits at y 1. Each bar stretches along its side and has a fixed
    // thickness across it, so resizing the ring is enough to fit all four.
    const Edge edges[] = {{"Top", {0, 1}, {1, 1}, {0, RingThickness}},
                          {"Bottom", {0, 0}, {1, 0}, {0, RingThickness}},
                          {"Left", {0, 0}, {0, 1}, {RingThickness, 0}},
                          {"Right", {1, 0}, {1, 1}, {RingThickness, 0}}};
    for (const Edge& edge : edges) {
        GameObject* bar = ring->AddChild(edge.name);
        bar->transform()->SetAnchors(edge.min, edge.max);
        bar->transform()->SetSizeDelta(edge.size);
        auto* image = bar->AddComponent<engine::Image>();
        image->color = color;
        // The bars lie over cards and buttons and must not catch the taps meant for them.
        image->raycastTarget = false;
    }
    ring->SetActive(false);
    return ring;
}

// Puts the ring round canvas bounds (origin top left, y down); its parent fills the canvas.
void PlaceRing(GameObject* ring, const FocusStop& stop, bool show) {
    if (!ring) return;
    ring->SetActive(show && !stop.Empty());
    if (!ring->activeSelf()) return;
    const engine::Vec2 canvas = engine::Scene::Get().canvasSize();
    const engine::Vec2 centre = stop.bounds.center();
    ring->transform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Turns a top-left origin into an offset from the canvas centre with y up: on a canvas of 1080
    // by 1920, a centre at (300, 500) becomes (-240, 460).
    ring->transform()->SetAnchoredPosition({centre.x - canvas.x / 2, canvas.y / 2 - centre.y});
    ring->transform()->SetSizeDelta({stop.bounds.width + 2 * RingMargin, stop.bounds.height + 2 * RingMargin});
}

// The card a key acts on at a stop: the card itself, or the top card of the waste or a foundation.
CardView* CardAt(const FocusStop& stop) {
    // The result is null on an empty pile and can be a face-down card, such as the top of the
    // stock, so a caller that needs a face-up card has to check.
    if (CardView* card = stop.card.Get()) return card;
    Tableau* pile = stop.pile.Get();
    return pile && !stop.control ? pile->LastCard() : nullptr;
}

bool IsNavigation(Key key) {
    return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down || key == Key::Tab ||
           key == Key::Enter || key == Key::Space;
}

}  // namespace

bool KeyboardPlay::PageOpen() const {
    const PopupManager* manager = popups.Get();
    return manager && manager->TopPage();
}

std::vector<FocusStop> KeyboardPlay::Stops() const {
    const PopupManager* manager = popups.Get();
    // An open page takes the keys for itself: neither the table nor the bars around it give stops
    // until it closes.
    if (PageOpen()) return ControlStops(manager->TopPage()->gameObject(), nullptr);
    std::vector<FocusStop> stops;
    if (const Table* live = table.Get()) stops = TableStops(live->objects);
    // The controls under the popup root are left out here, as no page is in front. They follow the
    // table's stops, so the first stop is a pile when there is one.
    const std::vector<FocusStop> controls = ControlStops(nullptr, manager ? manager->root : nullptr);
    stops.insert(stops.end(), controls.begin(), controls.end());
    return stops;
}

FocusStop KeyboardPlay::Settle(const std::vector<FocusStop>& stops) const {
    if (stops.empty()) return {};
    // Returns the newly found stop and not `focus_`, so the caller gets the object's present pile
    // and bounds. The second loop runs from the back because a column lists its cards from the top
    // down: when the 6 leaves a 7, the 7 takes the focus.
    for (const FocusStop& stop : stops)
        if (stop.Same(focus_)) return stop;
    // A card that left its pile (home, or taken back) hands the focus to what its pile shows now.
    for (auto it = stops.rbegin(); it != stops.rend(); ++it)
        if (focus_.pile && it->pile.Get() == focus_.pile.Get()) return *it;
    // Reached when neither the object nor its pile has a stop, as when a page has just opened; its
    // first control then takes the focus.
    return stops.front();
}

FocusStop KeyboardPlay::Focus() const { return shown_ ? Settle(Stops()) : FocusStop{}; }

std::string KeyboardPlay::Label(const FocusStop& stop) const {
    // A control is labelled even without a table; cards and piles need one. The card goes before
    // the pile, since its stop holds both.
    if (engine::Selectable* control = stop.control.Get()) return SpokenControlLabel(*control);
    const Table* live = table.Get();
    if (!live) return {};
    if (const CardView* card = stop.card.Get()) return SpokenCardLabel(live->objects, *card);
    if (const Tableau* pile = stop.pile.Get()) return SpokenPileLabel(live->objects, *pile);
    return {};
}

void KeyboardPlay::OnKey(const engine::KeyPress& press) {
    const bool first = !shown_;
    shown_ = true;
    // Settled before the key is handled, so that it acts on something still there even if the
    // scene changed since the last frame.
    focus_ = Settle(Stops());
    // The first key of a spell shows where the focus is; it moves or presses nothing.
    if (first) {
        // Letters and Escape go on to act even as the first key: A sends the focused card home at
        // once, while Left just says where the focus is.
        Announcer::Say(Label(focus_));
        if (IsNavigation(press.key)) return;
    }
    const bool onTable = !PageOpen();
    // A page in front lets go of the card picked up, so closing the page does not bring it back
    // into the hand.
    if (!onTable) held_ = {};
    // Of the modifiers just Shift is read, and just for Tab, so Z and Ctrl+Z take the same path.
    // The letter keys do nothing while a page is open.
    switch (press.key) {
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down: Arrow(press.key); break;
        case Key::Tab: Tab(press.shift); break;
        case Key::Enter:
        case Key::Space: Enter(); break;
        case Key::Escape: GameScene::OnBack(); break;
        case Key::A: if (onTable) SendHome(); break;
        case Key::D: if (onTable) Draw(); break;
        case Key::Z: if (onTable) PressMenu("Undo"); break;
        case Key::H: if (onTable) PressMenu("Hint"); break;
        case Key::N: if (onTable) PressMenu("Play"); break;
        case Key::Backspace: break;
    }
}

void KeyboardPlay::MoveFocus(const FocusStop& stop) {
    // Staying put says nothing, for example when Tab comes round to the one control of a page.
    if (stop.Same(focus_)) return;
    focus_ = stop;
    Announcer::Say(Label(focus_));
}

void KeyboardPlay::Arrow(Key arrow) {
    std::vector<FocusStop> stops = Stops();
    // On the table the arrows walk the piles and cards; Tab reaches the bars' buttons.
    if (!PageOpen())
        std::erase_if(stops, [](const FocusStop& stop) { return static_cast<bool>(stop.control); });
    if (stops.empty()) return;
    // A button reached by Tab has no place in the table's rows, so whichever arrow is pressed
    // leads back to the first pile.
    if (focus_.control && !PageOpen()) return MoveFocus(stops.front());
    const Table* live = table.Get();
    const auto next = PageOpen() || !live ? StepToward(stops, focus_.bounds, arrow)
                                          : TableStep(live->objects, stops, focus_, arrow);
    if (next) MoveFocus(stops[*next]);
}

void KeyboardPlay::Tab(bool back) {
    std::vector<FocusStop> controls = Stops();
    std::erase_if(controls, [](const FocusStop& stop) { return !stop.control; });
    if (controls.empty()) return;
    const auto at = std::find_if(controls.begin(), controls.end(), [this](const FocusStop& c) { return c.Same(focus_); });
    const auto count = static_cast<std::ptrdiff_t>(controls.size());
    // The start is chosen so that one step lands on an end when no control has the focus: with
    // three controls, Tab goes from -1 to 0 and Shift+Tab from 0 to -1, which wraps to 2.
    std::ptrdiff_t index = at == controls.end() ? (back ? 0 : -1) : at - controls.begin();
    // Adding the count before the second remainder keeps the index from going negative, as % keeps
    // the sign of its left side.
    index = ((index + (back ? -1 : 1)) % count + count) % count;
    MoveFocus(controls[static_cast<std::size_t>(index)]);
}

// The order of the checks decides what the key means: a control, then the wand, then the held
// card, then the stock, then picking up. With a card in hand, Enter on the stock therefore tries
// to put it there and does not draw.
void KeyboardPlay::Enter() {
    if (engine::Selectable* control = focus_.control.Get()) return Press(*control);
    Tableau* pile = focus_.pile.Get();
    const Table* live = table.Get();
    if (!pile || !live) return;
    // The magic wand, once pressed, waits for the column to pull its cards from.
    if (CardBoard* player = board.Get(); player && player->MagicwandShow) {
        if (!player->CastWandOn(pile)) Announcer::Say("The wand needs a column with face-down cards");
        return;
    }
    if (held_.card) return PutDown(pile);
    if (pile == live->objects.stock) return Draw();
    CardView* card = CardAt(focus_);
    // An empty pile or a face-down card cannot be picked up; its label is said again so that the
    // key still gets an answer.
    if (!card || !card->FrontVisable()) return Announcer::Say(Label(focus_));
    held_ = {pile, card, {}, focus_.bounds};
    Announcer::Say("Picked up " + SpokenCardLabel(live->objects, *card));
}

void KeyboardPlay::PutDown(Tableau* pile) {
    CardView* card = held_.card.Get();
    // The hand is emptied before the move is tried, so a refused card has to be picked up again.
    // After a move that was made, the focus goes along with the card to its new pile.
    held_ = {};
    CardBoard* live = board.Get();
    if (!card || !live || !table) return;
    // Putting a card down where it lies lets go of it.
    if (card->tableau() == pile) return Announcer::Say("Put back " + SpokenCardName(*card));
    // A move made is said by the move announcer, as every move is.
    if (live->KeyMove(card, pile))
        focus_ = {pile, card, {}, focus_.bounds};
    else
        Announcer::Say(SpokenCardName(*card) + " cannot go there");
}

void KeyboardPlay::SendHome() {
    // The card in the hand goes before the one under the focus, and is let go of whether or not it
    // gets home.
    CardView* card = held_.card ? held_.card.Get() : CardAt(focus_);
    held_ = {};
    CardBoard* live = board.Get();
    if (!card || !live || !table) return;
    if (!live->KeyHome(card)) Announcer::Say(SpokenCardName(*card) + " cannot go home");
}

void KeyboardPlay::Draw() {
    const Table* live = table.Get();
    const CardBoard* player = board.Get();
    // These checks come before the hand is emptied, so a draw that the board does not take now
    // leaves the held card as it was.
    if (!live || !player || !player->TakesKeys() || !live->objects.stockAndWaste) return;
    held_ = {};
    live->objects.stockAndWaste->Tap();
}

void KeyboardPlay::PressMenu(const char* name) {
    // The held card is let go of even when the button is missing or not interactable and nothing
    // is pressed.
    held_ = {};
    GameObject* object = FindNamed(menu.Get(), name);
    auto* control = object ? object->GetComponent<engine::Selectable>() : nullptr;
    if (control && control->IsInteractable()) Press(*control);
}

void KeyboardPlay::Press(engine::Selectable& control) {
    GameObject* object = control.gameObject();
    // The click is given the control's centre as both press and release point, so a handler that
    // reads the positions sees a tap without a drag.
    engine::PointerEventData click;
    click.position = engine::ScreenBounds(*object->transform()).center();
    click.pressPosition = click.position;
    click.pointerPress = object;
    // Read before the click, which may change what the control says or take it away.
    const std::string label = SpokenControlLabel(control);
    engine::EventSystem::Execute<engine::IPointerClickHandler>(object,
                                                              [&click](auto& handler) { handler.OnPointerClick(click); });
    Announcer::Say("Pressed " + label);
}

void KeyboardPlay::Update(float) {
    // The focus itself is kept, so the next key counts as a first one and shows it again where it
    // was.
    if (engine::EventSystem::Get().IsPressed()) shown_ = false;
    if (shown_) {
        // A page that opens or closes, or a card that leaves, moves the focus without a key.
        const FocusStop settled = Settle(Stops());
        if (!settled.Same(focus_)) Announcer::Say(Label(settled));
        // Stored even when the object is the same, because its bounds may have moved since the
        // last frame.
        focus_ = settled;
    }
    PlaceRing(ring, focus_, shown_);
    // A copy is moved, not `held_`: the ring follows the card's whole rect, and a card that lies
    // in no pile keeps the bounds it had when picked up.
    FocusStop held = held_;
    if (CardView* card = held.card.Get(); card && card->tableau())
        held.bounds = engine::ScreenBounds(*card->transform());
    PlaceRing(heldRing, held, shown_ && held.card);
}

KeyboardPlay* BuildKeyboardPlay(GameObject* parent, Table& table, CardBoard& board, PopupManager& popups,
                                GameObject* menu) {
    GameObject* object = engine::Scene::Get().Create("KeyboardPlay", parent);
    // PlaceRing measures from the centre of the canvas, which holds just as long as this parent
    // fills it.
    object->transform()->StretchToParent();
    object->AddComponent<MoveAnnouncer>()->table = &table;
    auto* play = object->AddComponent<KeyboardPlay>();
    // The component does not own the table, board, popups or menu; it keeps handles and looks them
    // up again at each use.
    play->table = &table;
    play->board = &board;
    play->popups = &popups;
    play->menu = menu;
    play->heldRing = BuildRing(object, "HeldRing", HeldColor);
    play->ring = BuildRing(object, "FocusRing", FocusColor);
    return play;
}
