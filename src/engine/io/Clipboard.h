#pragma once
// The system clipboard behind a small interface, so that each front end brings its own (SDL's on
// the desktop, the browser's in a page); until one is set, and headless, a plain text in memory
// stands in.
#include <memory>
#include <string>

namespace engine {

class ClipboardBackend {
public:
    virtual ~ClipboardBackend() = default;
    virtual void SetText(const std::string& text) = 0;
    [[nodiscard]] virtual std::string GetText() const = 0;
};

class Clipboard {
public:
    static void SetBackend(std::unique_ptr<ClipboardBackend> backend);
    static void SetText(const std::string& text);
    [[nodiscard]] static std::string GetText();
    // Back to the in-memory stand-in, empty (tests).
    static void Reset();
};

}  // namespace engine
