/*
 * Switches toggles and keeps a group to one member on. Toggle and ToggleGroup call each other:
 * SetIsOn reports a switch-on to the group, which switches the others off through SetIsOn, and it
 * ends there because switching off notifies no group. They hold plain pointers to each other,
 * which each one's OnDestroy clears.
 */
#include "engine/core/Toggle.h"

#include <algorithm>

#include "engine/core/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value, bool sendCallback) {
    if (value == isOn_) return;
    if (!value && group_ && !group_->allowSwitchOff && group_->ActiveToggle() == this) return;
    isOn_ = value;
    ShowGraphic();
    if (value && group_) group_->NotifyToggleOn(this, sendCallback);
    if (sendCallback) onValueChanged.Invoke(value);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) group_->Unregister(this);
    group_ = group;
    if (!group_) return;
    // This toggle is not registered yet, so only the other members are looked at. It goes off
    // without calling onValueChanged.
    if (isOn_ && group_->AnyTogglesOn()) {
        isOn_ = false;
        ShowGraphic();
    }
    group_->Register(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(this);
    group_ = nullptr;
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn_);
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    const auto it = std::find_if(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
    return it == toggles_.end() ? nullptr : *it;
}

void ToggleGroup::OnDestroy() {
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
}

void ToggleGroup::Register(Toggle* toggle) { toggles_.push_back(toggle); }

void ToggleGroup::Unregister(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    const bool allowed = allowSwitchOff;
    // Without this, a member still on and listed first would count as the active one and refuse to
    // go off.
    allowSwitchOff = true;
    // Walks a copy, since a listener may change the membership meanwhile.
    for (Toggle* t : std::vector<Toggle*>(toggles_))
        if (t != toggle) t->SetIsOn(false, sendCallback);
    allowSwitchOff = allowed;
}

}  // namespace engine
