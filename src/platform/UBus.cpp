/*
 * Builds the shared event bus on first use and registers its clearing once, so a scene reset
 * empties the bus without replacing it.
 */
#include "platform/UBus.h"

#include <utility>

#include "engine/core/Scene.h"

engine::EventBus<UBusEvent>& UBus::Get() {
    static engine::EventBus<UBusEvent>& bus = [] () -> engine::EventBus<UBusEvent>& {
        static engine::EventBus<UBusEvent> instance;
        engine::Scene::AddResetHook([] { instance.Clear(); });
        return instance;
    }();
    return bus;
}

void UBus::Post(UBusEventType type, std::any data) { Get().Post(UBusEvent{type, std::move(data)}); }
