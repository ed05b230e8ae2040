#include "engine/io/EngineResets.h"

#include <vector>

namespace engine {
namespace {

// Filled while the program's static objects are made, so it is made on first use.
std::vector<void (*)()>& Registered() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

bool RegisterReset(void (*reset)()) {
    Registered().push_back(reset);
    return true;
}

void RunRegisteredResets() {
    for (void (*reset)() : Registered()) reset();
}

}  // namespace engine
