#include "platform/MonoUtils.h"

#include "engine/core/Scene.h"

engine::Handle<engine::Component> MonoUtils::RoutineHost;
int MonoUtils::CanvasSortingLayerId = MonoUtils::CanvasSortingLayerStart;
engine::Handle<engine::RectTransform> MonoUtils::MagicWind;
engine::Handle<engine::RectTransform> MonoUtils::Crown;

void MonoUtils::Reset() {
    RoutineHost = {};
    CanvasSortingLayerId = CanvasSortingLayerStart;
    MagicWind = {};
    Crown = {};
}

namespace {
// Any use of the slots links this file in, and with it the reset between tests.
const bool registered = [] {
    engine::Scene::AddResetHook(&MonoUtils::Reset);
    return true;
}();
}  // namespace
