#pragma once
// The one place panels listen to for a new safe area: making it subscribes its relay to the notch
// answer, which starts the notch query.
#include "engine/core/Listeners.h"
#include "engine/core/Math.h"
#include "platform/Singleton.h"

class SafeAreaAdaptor : public Singleton<SafeAreaAdaptor> {
public:
    engine::Listeners<engine::Rect> OnSafeAreaUpdate;

    [[nodiscard]] static engine::Rect SafeArea();

    void Awake() override;
};
