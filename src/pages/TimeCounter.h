#pragma once
// The clock of the current deal on the top banner: real seconds since the run began, plus what
// was carried over, shown as minutes and seconds and refreshed once a second. A pause (a page or
// an ad over the table) holds it without ending the run: Continue goes on from where it stood.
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
    // Records the run so far and freezes the display; a second stop records the later moment.
    void StopCounter();
    // Holds the clock: the time until Continue is neither shown nor recorded.
    void Pause();
    // Goes on after a pause from the time it stood at; the display refreshes again unless the
    // clock had been stopped. Nothing without a pause.
    void Continue();
    void Reset();
    [[nodiscard]] float Timer() const { return duration; }
    // What the clock shows now, to the fraction of a second: the running time, or the time it
    // was stopped at.
    [[nodiscard]] float Shown() const { return live_ ? Elapsed() : duration; }
    // Shows `seconds` and, when `running`, counts on from there as if it had never stopped.
    void ContinueFrom(float seconds, bool running);

    // "mm:ss" of whole seconds, negative parts as 0; minutes are never capped ("125:09").
    [[nodiscard]] static std::string Format(float seconds);

private:
    // Real time keeps running whatever the game's time scale.
    [[nodiscard]] static float Now();
    // The run's time so far, pauses left out.
    [[nodiscard]] float Elapsed() const;
    void StartRefresh();
    void Refresh();
    void Display(float seconds);

    // The time counted before the current stretch began (the stretches are split by pauses).
    float carried_ = 0;
    bool paused_ = false;
    // The display follows the time: from BeginCounter to StopCounter.
    bool live_ = false;
};
