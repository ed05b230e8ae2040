#pragma once
// The page shown at launch: creates what the game needs, one piece every tenth of a second so
// the first frames stay smooth, then hands over to the daily welcome when it is due or straight
// to the home page.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/time/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine
class GameManager;

class LoadingPage : public engine::Component {
public:
    static constexpr int TargetFrameRate = 60;
    static constexpr float StepDelay = 0.1f;
    static constexpr float HomeDelay = 0.4f;
    static constexpr const char* NewGameLabel = "New Game";
    static constexpr const char* ContinueLabel = "Continue";

    // The play area; its tree carries the GameManager.
    engine::Template GamePlayRoot;
    engine::Template PoolManager;
    // Shared services that live for the whole run, created first and in this order.
    std::vector<engine::Template> PreLoading;
    engine::GameObject* WindowRoot = nullptr;
    // The welcome page's Popup(callback); the page lives with the pages, above this layer.
    std::function<void(std::function<void()> callback)> welcomeManager;
    std::vector<engine::GameObject*> LoadingProgress;
    engine::CanvasGroup* Buttons = nullptr;
    engine::Text* buttonText = nullptr;
    // Runs once, when loading has ended and the home page opens.
    std::function<void()> Loaded;
    // Set once the play area exists.
    ::GameManager* GameManager = nullptr;

    // Templates fill the fields after the component is added, so loading begins at Start.
    void Start() override;

    // Records the login, saves it, leaves the loading page and opens the home page. Only the
    // first call counts: the welcome and the page's button may both call it.
    void Continue();

private:
    engine::Routine Loading();

    bool continued_ = false;
};
