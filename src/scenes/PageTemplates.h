#pragma once
// The object trees of the home page, the new-game menu, the settings sheet, the pause menu and
// the daily welcome, with their buttons wired by name, and the welcome's clip.
#include <memory>
#include <vector>

#include "engine/time/AnimationClip.h"
#include "flow/PopupManager.h"

namespace engine {
class GameObject;
}
class WelcomeManager;

namespace PageTemplates {

inline constexpr float WelcomeLength = 2.5f;

engine::GameObject* HomePage(engine::GameObject* parent);
engine::GameObject* StatsPage(engine::GameObject* parent);
engine::GameObject* NewGamePage(engine::GameObject* parent);
engine::GameObject* SettingPage(engine::GameObject* parent);
engine::GameObject* PauseGame(engine::GameObject* parent);
// A plain object (no popup) filling the parent, inactive until its Popup.
WelcomeManager* Welcome(engine::GameObject* parent);

// Fades in, pops the day picture, fades out and says "finish" at its end.
[[nodiscard]] std::shared_ptr<const engine::AnimationClip> WelcomeShow();

// HOME_PAGE, NEWGAME_MENU, SETTING_PAGE and PauseGame.
[[nodiscard]] std::vector<Widget> Widgets();

}  // namespace PageTemplates
