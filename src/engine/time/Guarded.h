#pragma once
// Runs a callback of the game on behalf of an engine service. An exception aborts that callback
// only: it is written to the debug log and the service carries on with its other work.
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/Log.h"

namespace engine {

void LogCallbackFailure(std::string_view where, const std::exception* error);

template <class F, class... Args>
void RunGuarded(std::string_view where, F&& callback, Args&&... args) {
    try {
        std::forward<F>(callback)(std::forward<Args>(args)...);
    } catch (const std::exception& error) {
        LogCallbackFailure(where, &error);
    } catch (...) {
        LogCallbackFailure(where, nullptr);
    }
}

}  // namespace engine
