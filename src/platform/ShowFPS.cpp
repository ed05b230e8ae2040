/*
 * Builds a small text label and refreshes it with the average frame rate of each interval.
 */
#include "platform/ShowFPS.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Clock.h"

void ShowFPS::Start() {
    engine::GameObject* object = gameObject()->AddChild("FPS");
    engine::RectTransform* rect = object->transform();
    // 200 across and 100 down from the top-left corner, 100 by 60.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({100, 60});
    // Canvas y grows upward, so 100 down from the top is negative.
    rect->SetAnchoredPosition({200, -100});
    label_ = object->AddComponent<engine::Text>();
    label_->fontSize = 24;
    label_->color = engine::Color::White();
    lastInterval = static_cast<float>(engine::Clock::Get().RealtimeSinceStartup());
    frames = 0;
}

void ShowFPS::Update(float) {
    ++frames;
    const auto now = static_cast<float>(engine::Clock::Get().RealtimeSinceStartup());
    // Frames are only counted until the interval has passed. Then 121 frames over 2.016 s show as
    // "60.0", and both counters restart from this moment.
    if (now <= lastInterval + updateInterval) return;
    fps = static_cast<float>(frames) / (now - lastInterval);
    lastInterval = now;
    frames = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(fps));
    label_->text = text;
}
