#pragma once
// A one-line text field: a tap gives it the focus (one field at a time has it), typed or pasted
// text goes into the focused field, and its label shows the text or, while empty, a placeholder.
// The label keeps to the field's line: a text too long for it shows its end while the field has
// the focus, where the typing goes, and its start otherwise.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Text.h"

namespace engine {

class TextField : public Component, public IPointerClickHandler {
public:
    Text* label = nullptr;
    std::string placeholder;
    std::size_t maxLength = 64;
    // What Enter in the field does (a keyboard's Go), if anything.
    std::function<void()> onSubmit;

    // The field with the focus, or null.
    [[nodiscard]] static TextField* Focused() { return focused_.Get(); }
    // The field a tap at this canvas point (origin top left, y down) would give the focus to, or
    // null: what is drawn over a field takes the tap instead.
    [[nodiscard]] static TextField* At(Vec2 canvasPoint);
    void Focus();
    void OnPointerClick(PointerEventData&) override { Focus(); }
    void OnDisable() override;

    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string value);
    // Adds at the end, up to maxLength; line breaks are dropped (a pasted line keeps one line).
    void Type(const std::string& typed);
    void Backspace();
    void Submit();

private:
    void Show();

    static inline Handle<TextField> focused_;
    std::string text_;
};

}  // namespace engine
