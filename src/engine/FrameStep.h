#pragma once
// One frame of the engine, in the fixed order every part relies on:
//   1. input events of the frame are dispatched to the scene
//   2. Update of every active component (Start first for components that have not started)
//   3. tweens advance
//   4. web completions are delivered, sounds advance, due main-thread actions, named timers and
//      routines run
//   5. objects destroyed during the frame are removed
//   6. the scene is drawn through the current renderer (the null renderer draws nothing)
// The desktop front end passes the real elapsed time as dt; tests pass what they like.

namespace engine {

class Renderer;

// Runs one frame of dt seconds and advances the engine clock by dt.
void Step(float dt);

// Seconds of game time until the next frame has work to do by the clock: 0 while a tween runs,
// otherwise until the earliest named timer, queued action or timed routine wait; infinity when
// nothing is scheduled. Input, component updates and waits on a condition are not foreseen.
[[nodiscard]] double SecondsToNextWork();

// Puts every engine service back to its fresh state (empty scene, no tweens, no timers, no
// subscribers, manual clock at zero, and whatever each service registered with RegisterReset:
// default folders, no stores or sprites loaded, a silent sound back end). Tests call it first so
// that each starts from a new world.
void ResetEngine();

// Where step 6 draws; null restores the null renderer. The renderer is not owned.
void SetRenderer(Renderer* renderer);

}  // namespace engine
