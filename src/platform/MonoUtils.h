#pragma once
// Process-wide slots several parts of the game share: the host of timed routines for objects
// that are no scene components, the draw-order counter of lifted cards, and the places that
// collected wands and crowns fly to. Scene::Reset puts them back to their start values.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

class MonoUtils {
public:
    static constexpr int CanvasSortingLayerStart = 21;

    // Handles, so a slot whose object is gone reads null instead of dangling.
    static engine::Handle<engine::Component> RoutineHost;
    static int CanvasSortingLayerId;
    static engine::Handle<engine::RectTransform> MagicWind;
    static engine::Handle<engine::RectTransform> Crown;

    static void Reset();
};
