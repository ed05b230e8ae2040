/*
 * Plays suggested moves one after another with ghost cards. Push starts the chain: DoAction sets
 * up caption, ghosts and glow, glides Exchange to the destination, and its completion handler
 * hides the step and calls DoAction with the next index. The chain stops when the moves or
 * MaxSteps run out, when a move has no cards, or when Reset kills the sequence and clears
 * HintShowing. The list of moves is shared and constant, so the completion handlers keep it alive
 * after Push returns.
 */
#include "board/HintHelper.h"

#include <algorithm>
#include <string>

#include "board/HandWidget.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/time/Sequence.h"
#include "engine/time/TweenShortcuts.h"
#include "table/CardConstant.h"
#include "table/CardView.h"
#include "table/Tableau.h"

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void HintHelper::Reset() {
    if (sequence) sequence->Kill();
    sequence.reset();
    HintShowing = false;
    // Hides all ghosts made so far, since Reset does not know how many the running step uses.
    HideStep(Cards.size());
    if (Hand) Hand->Hide();
}

void HintHelper::ShowHand(engine::Vec3 target) {
    if (Hand) Hand->Show(target);
}

void HintHelper::Push(std::vector<MoveAction> actions) {
    if (actions.empty()) return;
    HintShowing = true;
    DoAction(std::make_shared<const std::vector<MoveAction>>(std::move(actions)), 0);
}

void HintHelper::DoAction(const Actions& actions, int seq) {
    const int total = static_cast<int>(actions->size());
    if (seq >= total || seq >= MaxSteps || !HintShowing) return;
    const MoveAction& action = (*actions)[static_cast<std::size_t>(seq)];
    if (action.Cards().empty()) return;

    ShowCaption(seq, std::min(total, MaxSteps));
    engine::RectTransform* carrier = Exchange->transform();
    // Scale and position are set before PlaceGhosts, because the ghosts become children of the
    // carrier and a later reset would move them along with it.
    carrier->SetLocalScale({1, 1, 1});
    carrier->SetPosition(action.Cards().front()->transform()->position());
    PlaceGhosts(action);
    ShowGlow(action);

    auto step = engine::Sequence::Create();
    // One step takes 0.2 to lift, 0.9 to glide while shrinking back to full size, and 0.25 to
    // rest: 1.35 before the next one starts.
    step->Append(engine::DOScale(carrier, LiftScale, LiftTime))
        .Append(engine::DOScale(carrier, 1.0f, GlideTime))
        .Join(engine::DOMove(carrier, action.To()->GetHintTarget(action.Cards()), GlideTime))
        .AppendInterval(RestTime);
    step->SetOwner(this);
    const std::size_t ghosts = action.Cards().size();
    step->OnComplete([this, actions, seq, ghosts] {
        // Emptied before DoAction runs, because that call stores the next step's sequence in the
        // same field.
        sequence.reset();
        HideStep(ghosts);
        DoAction(actions, seq + 1);
    });
    sequence = step;
}

void HintHelper::ShowCaption(int seq, int total) {
    if (!Tips) return;
    Tips->SetActive(true);
    if (auto* group = Tips->GetComponent<engine::CanvasGroup>()) {
        group->alpha = 0;
        engine::DOFade(group, 1, CaptionFade)->SetDelay(CaptionDelay);
    }
    if (auto* text = Tips->GetComponentInChildren<engine::Text>(true))
        text->text = "Move " + std::to_string(seq + 1) + " of " + std::to_string(total);
}

void HintHelper::PlaceGhosts(const MoveAction& action) {
    const auto& moving = action.Cards();
    for (std::size_t k = 0; k < moving.size(); ++k) {
        // With two ghosts made and four cards moving, two more are added; k is then exactly the
        // old size, so Cards[k] below is valid.
        if (k >= Cards.size()) {
            engine::GameObject* made = engine::Instantiate(CardTemplate, Exchange);
            made->GetComponent<CardView>()->TurnOpen(false);
            Cards.push_back(made);
        }
        engine::GameObject* ghost = Cards[k];
        ghost->SetParent(Exchange, true);
        ghost->GetComponent<CardView>()->SetData(moving[k]->Data());
        ghost->transform()->SetPosition(moving[k]->transform()->position());
        ghost->SetActive(true);
    }
}

void HintHelper::ShowGlow(const MoveAction& action) {
    if (!Glow) return;
    Glow->SetActive(true);
    const CardArea area = action.Cards().front()->cardArea();
    const auto more = static_cast<float>(action.Cards().size() - 1);
    // For a run of three, more is 2: the glow grows by two indentations and its anchor moves down
    // by half of that, one indentation, plus 1.
    Glow->transform()->SetSizeDelta(
        {area.width + GlowMargin, area.height + CardConstant::Card_Open_Indentation * more + GlowMargin});
    Glow->transform()->SetAnchoredPosition({0, -(CardConstant::Card_Open_Indentation / 2.0f * more + 1)});
}

void HintHelper::HideStep(std::size_t ghosts) {
    SetActive(Tips, false);
    SetActive(Glow, false);
    for (std::size_t k = 0; k < ghosts && k < Cards.size(); ++k) Cards[k]->SetActive(false);
}
