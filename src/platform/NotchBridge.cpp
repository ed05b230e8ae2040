/*
 * Owns the process-wide bridge; Set destroys the previous one, leaving pointers from Get stale.
 */
#include "platform/NotchBridge.h"

namespace {

std::unique_ptr<NotchBridge>& Stored() {
    static std::unique_ptr<NotchBridge> bridge;
    return bridge;
}

}  // namespace

NotchBridge* NotchBridge::Get() { return Stored().get(); }

void NotchBridge::Set(std::unique_ptr<NotchBridge> bridge) { Stored() = std::move(bridge); }
