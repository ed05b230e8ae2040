/*
 * Turns a failed callback into one error line, with a fallback text when error is null.
 */
#include "engine/time/Guarded.h"

namespace engine {

void LogCallbackFailure(std::string_view where, const std::exception* error) {
    std::string line(where);
    line += ": ";
    line += error ? error->what() : "unknown exception";
    Log::Error(line);
}

}  // namespace engine
