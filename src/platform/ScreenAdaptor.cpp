/*
 * Caps the clock's target frame rate at 60 on waking.
 */
#include "platform/ScreenAdaptor.h"

#include "engine/io/Clock.h"
#include "engine/io/Log.h"

void ScreenAdaptor::Awake() {
    engine::Log::Info("ScreenAdaptor");
    engine::Clock::Get().targetFrameRate = FrameRate;
}
