#pragma once
// The whole game as one object tree: the loading page over the window root, which brings up the
// shared services, the effects pool and the play area (table, board, menus, tutorial, effects,
// popups) at its own pace; and what the front end calls when the player steps back, the app
// goes to the background or the process is asked to stop.
#include <optional>
#include <string>

namespace engine {
class GameObject;
}
class GameManager;
class LoadingPage;

struct GameSceneOptions {
    // Without ads nothing stands in for the ad manager: no banner, no interstitial, no reward.
    bool ads = true;
    // A checked deal code dealt as loading hands over, in place of the home page.
    std::optional<std::string> dealCode;
};

namespace GameScene {

// Above the pages and the ads: the loading page covers everything until it hands over, and the
// welcome shows above it.
inline constexpr int LoadingSortingOrder = 3000;
inline constexpr int WelcomeSortingOrder = 3100;
// The pictures of the pages, buttons and icons, loaded for the whole run.
inline constexpr const char* CommonAtlas = "CommonUI";

// Builds the canvas with the loading page, which starts at the next frame.
LoadingPage* Build(const GameSceneOptions& options = {});
// The play area's template: "GamePlayRoot" with its GameManager and everything it drives.
engine::GameObject* PlayArea(engine::GameObject* parent);

// Null until the loading page has created the play area.
[[nodiscard]] GameManager* FindGameManager();

// The back control: closes the front page, or pauses a deal in play; nothing while loading or on
// the bare home page.
void OnBack();
// Window closed or process stopping: every record is saved.
void OnQuit();
void OnBackground(bool paused);

// SIGTERM and SIGINT only raise a flag (nothing is saved inside a signal handler); the play area
// reads it each frame, saves everything and calls the stop slot so the front end ends its loop.
void InstallStopSignals(void (*onStop)());
[[nodiscard]] bool StopRequested();
// The default handlers again, the flag down and the slot empty (tests).
void ResetStopSignals();

}  // namespace GameScene
