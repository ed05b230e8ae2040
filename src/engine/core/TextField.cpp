/*
 * Keeps the typed text and the label that displays it in step: edits and focus changes both end in
 * Show, which rebuilds the label. The focus is one static handle shared by the fields, so a field
 * that takes it must also redraw the one that had it.
 */
#include "engine/core/TextField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Raycast.h"

namespace engine {

TextField* TextField::At(Vec2 canvasPoint) {
    const std::vector<RaycastResult> hits = RaycastAll(canvasPoint);
    if (hits.empty()) return nullptr;
    GameObject* clicked = EventSystem::FindHandler<IPointerClickHandler>(hits.front().gameObject);
    TextField* field = clicked ? clicked->GetComponent<TextField>() : nullptr;
    return field && field->isActiveAndEnabled() ? field : nullptr;
}

void TextField::Focus() {
    TextField* previous = focused_.Get();
    focused_ = this;
    // The handle has already moved, so the former field draws itself as unfocused and shows its
    // start again.
    if (previous != nullptr && previous != this) previous->Show();
    Show();
}

void TextField::OnDisable() {
    if (focused_.Get() != this) return;
    focused_ = nullptr;
    Show();
}

void TextField::SetText(std::string value) {
    // Emptying first sends the whole value through Type's line-break filter and length limit.
    text_.clear();
    Type(value);
}

void TextField::Type(const std::string& typed) {
    for (const char c : typed)
        if (c != '\n' && c != '\r' && text_.size() < maxLength) text_ += c;
    Show();
}

void TextField::Backspace() {
    if (!text_.empty()) text_.pop_back();
    Show();
}

void TextField::Submit() {
    if (onSubmit) onSubmit();
}

void TextField::Show() {
    if (!label) return;
    label->text = text_.empty() ? placeholder : text_;
    label->overflow = !text_.empty() && focused_.Get() == this ? TextOverflow::KeepEnd : TextOverflow::KeepStart;
}

}  // namespace engine
