#pragma once
// The object trees of the result page (experience rows, level bar, roulette strip, the flight of
// collected items) and of the roulette page (wheel, lights, reward panel), laid out for the
// 1080-unit portrait canvas; their clips; and the dump sections that show both pages.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/time/AnimationClip.h"
#include "flow/PopupManager.h"

namespace engine {
class GameObject;
}
class ExpProgress;

namespace ResultTemplates {

// Where the wheel's segment labels sit from its centre, and where the wheel sits on the page.
inline constexpr float LabelRadius = 250;
inline constexpr engine::Vec2 WheelPosition{0, 40};
// The result page's level bar banks the pending experience once the rows have appeared.
inline constexpr float ResultBarDelay = 2.1f;

engine::GameObject* ChessResultPage(engine::GameObject* parent);
// "ExpProgress": the level label, the count and the bar with its crown, banking after
// ResultBarDelay; a page that only shows the player's progress turns DoAnimation off.
ExpProgress* AddLevelBar(engine::GameObject* panel, engine::Vec2 position);
engine::GameObject* RoulettePage(engine::GameObject* parent);

// The title pops and the counters fade in.
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> ResultShow();
// A row's crown turns and its amount pops.
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> WinningReward();
// The level bar's flash.
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> LevelUp();
// The roulette strip slides in from the left.
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> RouletteMove();
// The lights around the wheel chase each other while it turns (looping).
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> RouletteLightRun();
// The wheel's centre breathes while the page is up (looping).
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> RouletteIdle();

// CHESS_RESULT and Roulette_PAGE.
[[nodiscard]] std::vector<Widget> Widgets();

// Dump sections. The result page while it is open: moves, time, the experience rows (info,
// amount, shown), the level bar and the roulette strip. The roulette page while it is open: the
// wheel's rotation, the labels, the spin button and the reward panel. Null while closed.
[[nodiscard]] nlohmann::json ResultSection();
[[nodiscard]] nlohmann::json RouletteSection();

}  // namespace ResultTemplates
