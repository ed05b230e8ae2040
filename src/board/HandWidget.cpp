/*
 * Places the hand, restarts its animation and counts the "end" events that the handler installed
 * by Show passes to HandClick; Show and Hide both set the count back to zero.
 */
#include "board/HandWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Animator.h"
#include "platform/AnimatorCallback.h"
#include "table/AudioManager.h"

void HandWidget::Show(engine::Vec3 target) {
    loopCount = 0;
    transform()->SetPosition(target);
    gameObject()->SetActive(true);
    if (auto* relay = gameObject()->GetComponentInChildren<AnimatorCallback>(true))
        relay->OnAnimatorTrigger = [this](const std::string& evt) { HandClick(evt); };
    // The tap starts from its first frame each time the hand is shown.
    if (auto* animator = gameObject()->GetComponentInChildren<engine::Animator>(true)) animator->Rebind();
    AudioManager::Instance()->PlayNewSound("mouse_click");
}

void HandWidget::Hide() {
    loopCount = 0;
    gameObject()->SetActive(false);
}

void HandWidget::HandClick(const std::string& evt) {
    if (evt != "end") return;
    // Compares the count before raising it: with Taps at 5, the "end" that finds 4 is the fifth
    // and hides the hand.
    if (loopCount++ == Taps - 1) gameObject()->SetActive(false);
    AudioManager::Instance()->PlayNewSound("mouse_click");
}
