/*
 * Builds one table card and offers the builder as a template. The card root carries the touch
 * area, the canvas, the flip animator and a CardView, which is given references to the two faces,
 * the canvas and the animator. A new card lies face down: the back is active and the front is not.
 */
#include "scenes/CardTemplate.h"

#include <string>

#include "deal/CardTypes.h"
#include "engine/core/Canvas.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/time/Animator.h"
#include "scenes/TableClips.h"
#include "scenes/TableLayout.h"
#include "scenes/TableParts.h"
#include "table/CardView.h"

using namespace TableParts;

namespace {

engine::GameObject* BuildCard(engine::GameObject* parent) {
    engine::GameObject* card = engine::Scene::Get().Create("Card", parent);
    card->layer = "Card";
    card->transform()->SetSizeDelta({TableLayout::CardWidth, TableLayout::CardHeight});
    // The whole card takes the touch; its faces only show.
    AddTouchArea(card);

    engine::GameObject* back = Stretched(card, "BackSide");
    AddImage(Stretched(back, "CardBack"), "");
    engine::GameObject* front = Stretched(card, "FrontSide");
    AddImage(Stretched(Stretched(front, "CardFront"), "Background"), "");
    front->SetActive(false);

    auto* view = card->AddComponent<CardView>();
    view->BackSide = back;
    view->FrontSide = front;
    // Copied in table order, so an index means the same face here and in PokeTypeNames.
    for (std::string_view face : PokeTypeNames) view->CardFronts.emplace_back(face);
    view->cardBackAtlas = "card_back";
    view->canvas = card->AddComponent<engine::Canvas>();

    auto* animator = card->AddComponent<engine::Animator>();
    // Idle goes first and the animator stays disabled, so no flip plays by itself.
    animator->AddState("Idle", TableClips::Idle());
    animator->AddState("CardTurn", TableClips::CardTurn());
    animator->AddState("CardClose", TableClips::CardClose());
    animator->AddState("CardOpen", TableClips::CardOpen());
    animator->SetEnabled(false);
    view->animator = animator;
    return card;
}

}  // namespace

const engine::Template& CardTemplate() {
    // Holds the build function, not a finished card; being static, it outlives the call that
    // returns a reference to it.
    static const engine::Template prefab = BuildCard;
    return prefab;
}
