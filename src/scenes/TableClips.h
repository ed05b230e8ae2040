#pragma once
// The animation clips of the table: the card's flips, the score popup of a foundation and the
// floating arrow of the magic wand's column choice. Each is built once and shared.
#include <memory>

#include "engine/time/AnimationClip.h"

namespace TableClips {

inline constexpr float FlipTime = 0.2f;

// Face down to face up; the faces swap halfway, when the card is seen edge-on.
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> CardTurn();
// Face up to face down.
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> CardClose();
// Shows the front at once with a small settle.
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> CardOpen();
// The resting state an animator falls back to; it moves nothing.
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> Idle();
// "+2" / "-2" rising and fading; its event "finished" hands the popup back.
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> CloseCardScore();
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> ArrowFloating();

}  // namespace TableClips
