#pragma once
// The settings sheet: the sound switch and the game's other switches. Each is saved the moment
// it changes.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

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
    // The sheet's other switches; each reads and writes its value where its owner keeps it.
    struct Switch {
        engine::Toggle* toggle = nullptr;
        std::function<bool()> read;
        std::function<void(bool)> write;
    };
    std::vector<Switch> switches;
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
    // Flips switches[index].
    void OnSwitch(std::size_t index);
    void Show(bool animation, std::function<void()> onComplete = {}) override;
    void Hide(bool animation) override;
    void OnEnable() override;

private:
    // The sound switch and the speaker.
    void ShowSound(bool isOn);
    // Switch value, picture and knob, without telling the switch's listeners.
    static void ShowSwitch(engine::Toggle* toggle, bool isOn);
};
