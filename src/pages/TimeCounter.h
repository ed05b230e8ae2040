#pragma once
// The clock of the current deal on the top banner: real seconds since the run began, plus what
// was carried over, shown as minutes and seconds and refreshed once a second.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Text.h"

class TimeCounter : public engine::Component {
public:
    engine::Text* Counter = nullptr;
    // The real-time reading when the current run began.
    float start = 0;
    // The time recorded at the last stop, or the offset a continued run starts from.
    float duration = 0;

    void BeginCounter();
    void StopCounter();
    void Continue();
    void Reset();
    [[nodiscard]] float Timer() const { return duration; }
    // What the clock shows now, to the fraction of a second.
    [[nodiscard]] float Elapsed() const { return running_ ? Now() - start + duration : duration; }
    // Shows `seconds` and, when `running`, counts on from there as if it had never stopped.
    void ContinueFrom(float seconds, bool running);

    // "mm:ss" of whole seconds, negative parts as 0; minutes are never capped ("125:09").
    [[nodiscard]] static std::string Format(float seconds);

private:
    // Real time keeps running whatever the game's time scale.
    [[nodiscard]] static float Now();
    void StartRefresh();
    void Refresh();
    void Display(float seconds);

    bool running_ = false;
};
