#pragma once
// The desktop's system clipboard through SDL; needs SDL's video subsystem running.
#include "engine/io/Clipboard.h"

namespace app {

class SdlClipboard : public engine::ClipboardBackend {
public:
    void SetText(const std::string& text) override;
    [[nodiscard]] std::string GetText() const override;
};

}  // namespace app
