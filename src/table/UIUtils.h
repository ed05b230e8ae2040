#pragma once
// Reward flights on the UI: icons burst out from the screen's centre and then fly one after
// another to a counter, which is told how much each arrival adds.
#include <functional>

#include "engine/core/RectTransform.h"
#include "engine/core/Template.h"

class UIUtils {
public:
    using StepCallback = std::function<void(int amount)>;

    static constexpr float StaggerSeconds = 0.06f;

    // Makes `instanceCnt` copies of the icon under `parent` and flies them to `target`. Each
    // arrival reports propertyAddCnt / instanceCnt; the last one reports what is left, so the
    // steps always add up to propertyAddCnt; then completeCallback runs. An empty template is
    // reported in the error log and only completeCallback runs. With `ratation` the icons also
    // spin half a turn on the way.
    static void FlyDiamond(const engine::Template& diamondTemplate, engine::RectTransform* parent,
                           engine::RectTransform* target, int instanceCnt, int propertyAddCnt,
                           StepCallback stepCallback, std::function<void()> completeCallback, bool ratation);
};
