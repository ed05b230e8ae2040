#pragma once
// Mouse and touch as the engine's pointer events, in canvas points. The mouse is pointer 0 and
// only reports movement while its left button is held; each finger gets the lowest free id from
// 1 for as long as it touches. Events SDL synthesises from the other kind (mouse from touch on a
// phone, touch from mouse on some desktops) are dropped so nothing arrives twice.
#include <map>

#include "app/CanvasMapping.h"
#include "app/SdlPtr.h"

namespace app {

class PointerEvents {
public:
    // Queues the pointer event this SDL event stands for; false when it is no pointer event.
    bool Handle(const SDL_Event& event, WindowSize window, engine::Vec2 canvasSize);

private:
    bool HandleMouse(const SDL_Event& event, WindowSize window, engine::Vec2 canvasSize);
    bool HandleFinger(const SDL_Event& event, engine::Vec2 canvasSize);
    int FingerId(SDL_FingerID finger);

    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace app
