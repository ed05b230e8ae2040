/*
 * Passes clipboard calls on to the one backend it owns. That backend is never null: it starts as
 * the in-memory one, and SetBackend replaces a null with a new one.
 */
#include "engine/io/Clipboard.h"

namespace engine {
namespace {

class MemoryClipboard : public ClipboardBackend {
public:
    void SetText(const std::string& text) override { text_ = text; }
    [[nodiscard]] std::string GetText() const override { return text_; }

private:
    std::string text_;
};

std::unique_ptr<ClipboardBackend>& Backend() {
    static std::unique_ptr<ClipboardBackend> backend = std::make_unique<MemoryClipboard>();
    return backend;
}

}  // namespace

void Clipboard::SetBackend(std::unique_ptr<ClipboardBackend> backend) {
    Backend() = backend ? std::move(backend) : std::make_unique<MemoryClipboard>();
}

void Clipboard::SetText(const std::string& text) { Backend()->SetText(text); }

std::string Clipboard::GetText() { return Backend()->GetText(); }

// The null makes a new MemoryClipboard, so text held before is gone.
void Clipboard::Reset() { SetBackend(nullptr); }

}  // namespace engine
