#include "engine/core/TextField.h"

namespace engine {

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

void TextField::Show() {
    if (label) label->text = text_.empty() ? placeholder : text_;
}

}  // namespace engine
