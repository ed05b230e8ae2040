#pragma once
// The tutorial's object tree: the dark overlay just below the lifted cards, the instruction
// panel with its typed text, and the tapping hand above everything on the table; its wiring to
// the board; and the dump section that names the step being taught.
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/time/AnimationClip.h"

namespace engine {
class GameObject;
}
class CardBoard;
class Tutorial;

namespace TutorialTemplates {

// Lifted cards draw from MonoUtils::CanvasSortingLayerStart + 1 on; the overlay stays under them.
inline constexpr int OverlaySortingOrder = 20;
inline constexpr int HandSortingOrder = 800;
inline constexpr float HandTapLength = 0.8f;

// "Tutorial" filling the parent; its Content starts hidden and transparent.
Tutorial* BuildTutorial(engine::GameObject* parent);
// Lets the board drive the tutorial and the tutorial lift the board's piles.
void Connect(Tutorial& tutorial, CardBoard& board);

// The finger presses and lifts, over and over.
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> HandTap();

// The step's name while the tutorial runs, else null.
[[nodiscard]] nlohmann::json TutorialSection();

}  // namespace TutorialTemplates
