#include "engine/FrameStep.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/io/Clock.h"
#include "engine/io/EngineResets.h"
#include "engine/io/Log.h"
#include "engine/io/Sound.h"
#include "engine/io/Web.h"
#include "engine/time/MainThread.h"
#include "engine/time/Routine.h"
#include "engine/time/Timers.h"
#include "engine/time/Tween.h"

namespace engine {
namespace {

NullRenderer nullRenderer;
Renderer* currentRenderer = &nullRenderer;

void RunDeferredWork(float dt) {
    // Web results first, so that a routine waiting for a request resumes in the same frame.
    WebRequests::PollCompleted();
    // Voices advance with the frames, so a silent back end finishes sounds on the manual clock.
    GetSoundBackend().Update(dt);
    MainThread::Get().RunDue();
    Timers::Get().RunDue();
    Routines::Get().RunDue();
}

}  // namespace

void Step(float dt) {
    Clock::Get().Advance(dt);
    Input::Get().Dispatch();
    Scene::Get().UpdateComponents(dt);
    Tweens::Get().Advance(dt);
    RunDeferredWork(dt);
    Scene::Get().RemoveDestroyed();
    Scene::Get().Draw(*currentRenderer);
}

double SecondsToNextWork() {
    if (Tweens::Get().ActiveCount() > 0) return 0;
    const double due = std::min({Timers::Get().NextDueTime(), MainThread::Get().NextDueTime(),
                                 Routines::Get().NextDueTime()});
    return std::max(0.0, due - Clock::Get().time());
}

void ResetEngine() {
    Routines::Get().Reset();
    Scene::Get().Reset();
    // The scene's OnDestroy hooks may have scheduled work; it goes too.
    Tweens::Get().Reset();
    MainThread::Get().Reset();
    Timers::Get().Reset();
    Routines::Get().Reset();
    Input::Get().Reset();
    WebRequests::Reset();
    Clock::Get().SetMode(Clock::Mode::Manual);
    Clock::Get().Reset();
    Log::SetSink({});
    currentRenderer = &nullRenderer;
    // Folders, stores, caches and overrides: each service registered its own reset.
    RunRegisteredResets();
}

void SetRenderer(Renderer* renderer) { currentRenderer = renderer ? renderer : &nullRenderer; }

}  // namespace engine
