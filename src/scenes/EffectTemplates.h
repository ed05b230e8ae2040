#pragma once
// The object trees of the table's effects: the card-effect layer with one particle effect per
// card effect of the theme, the win celebration's layer with the touch area that ends it, and
// the registry of named motion curves.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"
#include "table/EffectManager.h"
#include "table/WinEffectManager.h"

namespace EffectTemplates {

// The card effect drifts over the cards but under the pages; its preview draws above the pages.
inline constexpr int CardEffectSortingOrder = 950;
inline constexpr int PreviewEffectSortingOrder = 1100;
// The celebration's touch area lies over the flying cards and under the pages.
inline constexpr int WinEffectSortingOrder = 990;

// "CardEffects" filling the parent, every effect hidden until Show picks one.
EffectManager* BuildCardEffects(engine::GameObject* parent);
// "WinEffect" filling the parent, its "TouchArea" inactive until a celebration runs.
WinEffectManager* BuildWinEffect(engine::GameObject* parent);
// "CurveEffects" holding every named curve asset.
View::Effect::EffectManager* BuildCurveRegistry(engine::GameObject* parent);

// {"running": bool, "figure": "Club" | "Diamond" | "Spade" | "Star" | null}.
[[nodiscard]] nlohmann::json CelebrationSection();

}  // namespace EffectTemplates
