#pragma once
// The engine's services that keep state for the whole run (folders, stores, caches, overrides)
// register how to put it back, so that ResetEngine returns every one of them to its fresh state
// and a new service cannot be forgotten there. A service registers from its own source file:
//
//   [[maybe_unused]] const bool registered = engine::RegisterReset(&SaveStore::Reset);

namespace engine {

// Always true, so that it can initialise a namespace-scope constant.
bool RegisterReset(void (*reset)());

// Runs every registered reset, in the order they were registered.
void RunRegisteredResets();

}  // namespace engine
