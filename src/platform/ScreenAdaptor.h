#pragma once
// Sets the frame rate when the game starts.
#include "engine/core/Component.h"

class ScreenAdaptor : public engine::Component {
public:
    static constexpr int FrameRate = 60;

    void Awake() override;
};
