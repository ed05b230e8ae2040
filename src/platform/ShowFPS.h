#pragma once
// An on-screen read-out of the frames drawn per second, measured over updateInterval seconds of
// real time.
#include "engine/core/Component.h"
#include "engine/core/Text.h"

class ShowFPS : public engine::Component {
public:
    int fpsTarget = 0;
    float updateInterval = 2;
    float lastInterval = 0;
    int frames = 0;
    float fps = 0;

    void Start() override;
    void Update(float dt) override;

private:
    engine::Text* label_ = nullptr;
};
