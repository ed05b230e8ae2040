/*
 * Holds the one set of hooks that the whole program shares.
 */
#include "app/FrontEndHooks.h"

namespace app {

FrontEndHooks& Hooks() {
    static FrontEndHooks hooks;
    return hooks;
}

void RunHook(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace app
