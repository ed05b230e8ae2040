/*
 * Keeps one process-wide speaker and the last text said, both cleared by the registered reset.
 */
#include "platform/Announcer.h"

#include <utility>

#include "engine/io/EngineResets.h"

namespace Announcer {
namespace {

struct State {
    Speaker speaker;
    std::string last;
};

State& TheState() {
    static State state;
    return state;
}

void Reset() { TheState() = {}; }

[[maybe_unused]] const bool registered = engine::RegisterReset(&Reset);

}  // namespace

void SetSpeaker(Speaker speaker) { TheState().speaker = std::move(speaker); }

void Say(const std::string& text) {
    if (text.empty()) return;
    State& state = TheState();
    // Stored before the speaker check, so LastSaid also works with no speaker set.
    state.last = text;
    if (state.speaker) state.speaker(text);
}

const std::string& LastSaid() { return TheState().last; }

}  // namespace Announcer
