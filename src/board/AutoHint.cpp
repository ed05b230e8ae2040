/*
 * Places a frame over a card area and pulses it, then hides it again. Show stops any earlier
 * pulse, positions the frame and arrow, and keeps the new sequence in sequence_, so that Hide or
 * the next Show can kill it. Awake registers the instance and starts hidden.
 */
#include "board/AutoHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/Scene.h"
#include "engine/time/Sequence.h"
#include "engine/time/TweenShortcuts.h"

void AutoHint::Awake() {
    _instance = this;
    Hide();
}

void AutoHint::Show(CardArea area) {
    // A pulse left running would hide the frame in the middle of the new one when it completes.
    if (sequence_) sequence_->Kill();
    gameObject()->SetActive(true);
    if (Arrow) Arrow->gameObject()->SetActive(true);

    engine::RectTransform* frame = transform();
    engine::GameObject* parent = gameObject()->parent();
    const engine::Vec3 local = parent ? parent->transform()->InverseTransformPoint(area.position)
                                      : area.position * engine::UnitsPerWorldUnit;
    frame->SetAnchoredPosition({local.x, local.y - 2});
    frame->SetSizeDelta({area.width + 25, area.height + 22});

    auto pulse = engine::Sequence::Create();
    if (auto* image = gameObject()->GetComponent<engine::Image>()) {
        // Each pulse fades in from clear.
        image->color.a = 0;
        pulse->Append(engine::DOFade(image, 1, FadeTime));
    }
    if (Arrow) {
        // Set from the height, not from where the last bob stopped: a height of 180 gives y -210,
        // bobbing to -150.
        Arrow->SetAnchoredPosition({Arrow->anchoredPosition().x, -area.height / 2 - 120});
        pulse->Join(engine::DOAnchorPos(Arrow, Arrow->anchoredPosition() + engine::Vec2{0, BobHeight}, BobTime));
    }
    pulse->SetLoops(Pulses, engine::LoopType::Yoyo);
    pulse->SetOwner(this);
    pulse->OnComplete([this] {
        sequence_.reset();
        gameObject()->SetActive(false);
    });
    sequence_ = pulse;
}

void AutoHint::Hide() {
    if (sequence_) sequence_->Kill();
    sequence_.reset();
    gameObject()->SetActive(false);
}
