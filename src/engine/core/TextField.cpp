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

void TextField::OnDisable() {
    if (focused_.Get() == this) focused_ = nullptr;
}

void TextField::SetText(std::string value) {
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
    if (label) label->text = text_.empty() ? placeholder : text_;
}

}  // namespace engine
