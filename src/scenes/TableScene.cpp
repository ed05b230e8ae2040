/*
 * Builds the whole card table as a tree of objects and leaves pointers to its parts in the
 * TableObjects of the Table component on the root. BuildTable runs the small builders in a fixed
 * order: the pool and the board surface, then the piles, then the containers, popups and groups
 * that need the piles. Some parts are made at once, while others, such as score popups and bursts,
 * are handed to the foundations as templates to be run later. Positions come from TableLayout,
 * moved by the screen's safe insets, and the stored left-handed setting is applied last.
 */
#include "scenes/TableScene.h"

#include <string>

#include "deal/CardTypes.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/time/Animator.h"
#include "engine/time/Particles.h"
#include "platform/AnimatorCallback.h"
#include "platform/AnroidNotchScreen.h"
#include "scenes/LeftHandedTable.h"
#include "scenes/TableClips.h"
#include "scenes/TableLayout.h"
#include "scenes/TableParts.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace TableParts;
using namespace TableLayout;

namespace {

constexpr Vec2 CardSize{CardWidth, CardHeight};
// Anchor y is 1 at the parent's top, so places under it have a negative y: without insets the
// row's centre is at -(120 + 100) = -220.
constexpr Vec2 TopCentre{0.5f, 1};
// The row hangs under the banner, which keeps below the screen's safe top.
float RowCentreY() { return -(AnroidNotchScreen::SafeInsets().top + RowTop + CardHeight / 2); }

void SortAbove(GameObject* object, int order) {
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

GameObject* AddFrame(GameObject* pile, Vec2 size) {
    GameObject* frame = Placed(pile, "Selected", {0.5f, 0.5f}, {0, 0}, size);
    AddImage(frame, "CommonUI/pile_selected");
    frame->SetActive(false);
    return frame;
}

// A pile of one card's size in the row under the banner.
GameObject* RowPile(GameObject* root, std::string name, float x) {
    GameObject* pile = Placed(root, std::move(name), TopCentre, {x, RowCentreY()}, CardSize);
    AddTouchArea(pile);
    return pile;
}

engine::Image* EmptyPlace(GameObject* content, std::string name, std::string sprite) {
    engine::Image* image = AddImage(Stretched(content, std::move(name)), std::move(sprite));
    image->gameObject()->AddComponent<engine::Canvas>();
    return image;
}

// The "+2" / "-2" popup: the root is placed, its "Anim" child rises and fades.
GameObject* BuildScorePopup(GameObject* parent) {
    GameObject* popup = Placed(parent, "CardCollectHint", {0.5f, 0.5f}, {0, 0}, {140, 70});
    GameObject* anim = Stretched(popup, "Anim");
    anim->AddComponent<engine::CanvasGroup>();
    AddImage(Stretched(anim, "Back"), "CommonUI/score_tip");
    auto* tips = Stretched(anim, "Tips")->AddComponent<engine::Text>();
    tips->text = "+2";
    tips->fontSize = 44;
    tips->bold = true;
    tips->alignment = engine::TextAnchor::MiddleCenter;
    tips->raycastTarget = false;
    auto* animator = anim->AddComponent<engine::Animator>();
    animator->AddState("CloseCardScore", TableClips::CloseCardScore());
    anim->AddComponent<AnimatorCallback>();
    return popup;
}

// A burst in the suit's colour: gold for the black suits, red for the red ones.
engine::Template CollectEffect(CardSuit suit) {
    // The suit is captured by value because the template runs after this function has returned.
    return [suit](GameObject* parent) {
        GameObject* effect = Placed(parent, "AutoCollect" + std::string(CardSuitNames[static_cast<int>(suit)]),
                                    {0.5f, 0.5f}, {0, 0}, {10, 10});
        auto* particles = effect->AddComponent<engine::ParticleEmitter>();
        particles->burst = 16;
        particles->duration = 0.1f;
        particles->lifetime = 0.7f;
        particles->startSpeed = 420;
        particles->sprite = "CommonUI/fx_spark";
        particles->startColor = IsRed(suit) ? Color{1, 0.35f, 0.4f, 1} : Color{1, 0.84f, 0.3f, 1};
        // Same colour with alpha 0, so a spark fades out without changing its hue.
        particles->endColor = {particles->startColor.r, particles->startColor.g, particles->startColor.b, 0};
        return effect;
    };
}

FoundationStack* BuildFoundation(GameObject* root, engine::ObjectPool* pool, int index) {
    GameObject* pile = RowPile(root, "Foundation" + std::to_string(index), FoundationX[static_cast<std::size_t>(index)]);
    pile->layer = "Tableau";
    auto* foundation = pile->AddComponent<FoundationStack>();
    foundation->Content = Stretched(pile, "Content");
    foundation->EmptyCard = EmptyPlace(foundation->Content, "Empty Card", "CommonUI/empty_card");
    foundation->Selected = AddFrame(pile, {FrameWidth, CardHeight + 20});
    // The function itself is stored, not a popup: each call builds a new copy.
    foundation->CardCollectHint = BuildScorePopup;
    // Pushed in suit order, so that a suit's number is also the index of its burst.
    for (int suit = 0; suit < 4; ++suit) foundation->AutoCollects.push_back(CollectEffect(static_cast<CardSuit>(suit)));
    foundation->Pool = pool;
    return foundation;
}

// The foundation's own popup, on the effects layer over the pile; copies appear where it stands.
void AddShownPopup(FoundationStack* foundation, GameObject* effects) {
    GameObject* popup = BuildScorePopup(effects);
    // Taken as a world position because the popup hangs on the effects layer and not on the pile.
    popup->transform()->SetPosition(foundation->transform()->position());
    popup->SetActive(false);
    foundation->CollectHintShown = popup;
    // The popup is hidden by now, so the search has to take in inactive objects.
    foundation->Tips = popup->GetComponentInChildren<engine::Text>(true);
}

GameObject* BuildArrow(GameObject* column, std::string name) {
    GameObject* arrow = Placed(column, std::move(name), {0.5f, 0.5f}, {0, 0}, {100, 100});
    GameObject* picture = Stretched(arrow, "Arrow");
    AddImage(picture, "CommonUI/magic_arrow");
    picture->AddComponent<engine::Animator>()->AddState("ArrowFloating", TableClips::ArrowFloating());
    arrow->SetActive(false);
    return arrow;
}

CardTableau* BuildColumn(GameObject* root, int index) {
    GameObject* pile = engine::Scene::Get().Create("Tableau" + std::to_string(index), root);
    pile->layer = "Tableau";
    engine::RectTransform* rect = pile->transform();
    // Hangs from below the row to above the menu bar, whatever the canvas height and its safe area.
    const engine::SafeInsets safe = AnroidNotchScreen::SafeInsets();
    const float top = safe.top + ColumnTop;
    const float bottom = safe.bottom + MenuBarHeight;
    rect->SetAnchors({0.5f, 0}, {0.5f, 1});
    // The anchors span the parent's full height, so the size delta is what to take off it. Without
    // insets top is 350 and bottom 160: on a canvas 1920 high the column is 1920 - 510 = 1410
    // high.
    rect->SetSizeDelta({CardWidth, -(top + bottom)});
    // The unequal margins shift the centre: (160 - 350) / 2 = -95 in the same example. ColumnX
    // puts column 3 at 0 and column 0 at about -463.
    rect->SetAnchoredPosition({ColumnX(index), (bottom - top) / 2});
    AddTouchArea(pile);
    auto* column = pile->AddComponent<CardTableau>();
    column->Content = Stretched(pile, "Content");
    // Centred half a card below the column's top, so the place covers one card's area there and
    // not the whole column.
    GameObject* kingPlace = Placed(column->Content, "Empty king card", TopCentre, {0, -CardHeight / 2}, CardSize);
    column->EmptyCard = AddImage(kingPlace, "CommonUI/empty_king_card");
    kingPlace->AddComponent<engine::Canvas>();
    column->Selected = AddFrame(pile, {FrameWidth, CardHeight + 20});
    column->ArrowTop = BuildArrow(pile, "ArrowTop");
    column->ArrowBottom = BuildArrow(pile, "ArrowBottom");
    return column;
}

// Neither pile is put on the "Tableau" layer here, as columns and foundations are; TableStandIn
// looks for that layer when it seeks a drop target.
void BuildStockAndWaste(GameObject* root, TableObjects& table) {
    GameObject* stock = RowPile(root, "StarterTableau", StockX);
    table.stock = stock->AddComponent<StarterTableau>();
    table.stock->EmptyCard = AddImage(Stretched(stock, "Stock"), "CommonUI/stock_empty");
    table.stock->Content = Stretched(stock, "Content");
    table.stockAndWaste = stock->AddComponent<StockAndWasteDeck>();

    // TableStandIn tells waste cards by this object name, so the two strings must change together.
    GameObject* waste = Placed(root, "FlipsTableau", TopCentre, {WasteX, RowCentreY()}, CardSize);
    table.waste = waste->AddComponent<FlipsTableau>();
    table.waste->Content = Stretched(waste, "Content");
    table.stockAndWaste->starterTableau = table.stock;
    table.stockAndWaste->flipsTableau = table.waste;
}

// The groups copy the pile pointers, so the columns and foundations must have been built before.
void BuildGroups(GameObject* root, TableObjects& table) {
    table.cardRoot = engine::Scene::Get().Create("CardRoot", root)->AddComponent<CardDeck>();
    table.cardRoot->Tableaus.assign(table.columns.begin(), table.columns.end());
    table.foundationDeck = engine::Scene::Get().Create("FoundationDeck", root)->AddComponent<FoundationDeck>();
    table.foundationDeck->Tableaus.assign(table.foundations.begin(), table.foundations.end());
}

}  // namespace

// The true lets it find a table that is hidden, as on the home page.
Table* Table::Find() { return engine::Scene::Get().FindObjectOfType<Table>(true); }

Table* BuildTable(GameObject* parent, engine::ObjectPool* pool) {
    // Outside the table's group: hiding the table for the home page leaves the desk behind it.
    engine::Image* desk = AddImage(Stretched(parent, "Desk"), "", Color{0.05f, 0.36f, 0.22f, 1});
    GameObject* root = Stretched(parent, "CardContent");
    root->AddComponent<engine::CanvasGroup>();
    auto* table = root->AddComponent<Table>();
    TableObjects& objects = table->objects;
    objects.root = root;
    // The foundations below are given this pool, so it has to be settled first.
    objects.pool = pool ? pool : Stretched(root, "Pool")->AddComponent<engine::ObjectPool>();

    objects.desk = desk;
    objects.gameBoard = Stretched(root, "GameBoard");
    // Drags are followed by where they hit this surface, so it has to take touches over the whole
    // table.
    AddTouchArea(objects.gameBoard);
    for (int i = 0; i < 4; ++i)
        objects.foundations[static_cast<std::size_t>(i)] = BuildFoundation(root, objects.pool, i);
    BuildStockAndWaste(root, objects);
    for (int i = 0; i < 7; ++i) objects.columns[static_cast<std::size_t>(i)] = BuildColumn(root, i);
    // The dealt stock's cards wait here, inside the stock, so a tap on them is the stock's tap.
    objects.starter = Stretched(objects.stock->gameObject(), "Starter");

    GameObject* parking = Stretched(root, "MoveExchange");
    objects.record = parking->AddComponent<ActionRecord>();
    // Not the same object as objects.exchange below: this one belongs to the undo record, the
    // other carries dragged cards.
    objects.record->Exchange = parking;
    objects.exchange = Placed(root, "Exchange", {0.5f, 0.5f}, {0, 0}, {0, 0});
    SortAbove(objects.exchange, DragSortingOrder);

    GameObject* effects = Stretched(root, "Effects");
    SortAbove(effects, EffectsSortingOrder);
    for (FoundationStack* foundation : objects.foundations) AddShownPopup(foundation, effects);
    BuildGroups(root, objects);
    LeftHandedTable::Lay(objects, LeftHandedTable::Stored());
    return table;
}
