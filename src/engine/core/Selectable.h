#pragma once
// Common ground of buttons and toggles: whether they react, and the tint of their target graphic
// while pressed or when they do not react. A CanvasGroup above with interactable off makes them
// not react too.
#include "engine/core/Component.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Tinted while pressed; the graphic on the same object unless set otherwise.
    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // interactable and no CanvasGroup above says otherwise.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool isPressed() const { return pressed_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void ApplyTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
