#pragma once
// An on/off control. A click flips it; onValueChanged hears every change. In a ToggleGroup at most
// one member is on, and (unless allowSwitchOff) the member that is on cannot be clicked off.
#include <vector>

#include "engine/core/Listeners.h"
#include "engine/core/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Listeners<bool> onValueChanged;
    // Shown exactly while on (a check mark), when set.
    Graphic* graphic = nullptr;

    [[nodiscard]] bool isOn() const { return isOn_; }
    // Listeners hear it only when the value changes and sendCallback is set.
    void SetIsOn(bool value, bool sendCallback = true);
    [[nodiscard]] ToggleGroup* group() const { return group_; }
    // Leaves the former group; joining a group that already has a member on turns this one off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void ShowGraphic();

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    [[nodiscard]] bool AnyTogglesOn() const;
    [[nodiscard]] Toggle* ActiveToggle() const;
    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // Turns every other member off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback);

    std::vector<Toggle*> toggles_;
};

}  // namespace engine
