#pragma once
// The settings sheet with the sound switch. The switch is saved the moment it changes.
#include <string>

#include "engine/core/Math.h"
#include "flow/PopUpPage.h"

namespace engine {
class Image;
class Toggle;
}

class SettingPage : public PopUpPage {
public:
    SettingPage();

    // Its child "Cursor" is the knob.
    engine::Toggle* switchButton = nullptr;
    engine::RectTransform* Border = nullptr;
    // The speaker beside the switch: it shows whether the sound is on or muted.
    engine::Image* SoundIcon = nullptr;
    engine::Vec2 MenuStart;
    engine::Vec2 MenuEnd;

    static constexpr engine::Vec2 KnobOn{40, 0};
    static constexpr engine::Vec2 KnobOff{-40, 0};
    // The switch pictures for on and off.
    static constexpr const char* SwitchOnSprite = "CommonUI/toggle_on";
    static constexpr const char* SwitchOffSprite = "CommonUI/toggle_off";
    static constexpr const char* SoundOnSprite = "CommonUI/icon_sound_on";
    static constexpr const char* SoundOffSprite = "CommonUI/icon_sound_off";

    // "Sound" flips the sound; any other name only clicks.
    void OnClick(const std::string& evt);
    void OnToggle(bool isOn);
    void Show(bool animation, std::function<void()> onComplete = {}) override;
    void Hide(bool animation) override;
    void OnEnable() override;

private:
    // Switch value, picture, knob and speaker, without telling the switch's listeners.
    void ShowSwitch(bool isOn);
};
