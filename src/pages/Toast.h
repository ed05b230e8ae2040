#pragma once
// A short line over everything that fades away by itself, for news that asks for no answer (no
// video to watch now). It takes no touches, so the page under it stays usable.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class Toast : public engine::Component {
public:
    static constexpr float FadeInTime = 0.15f;
    static constexpr float HoldTime = 1.6f;
    static constexpr float FadeOutTime = 0.3f;
    static constexpr const char* NoVideoText = "No video available now. Please try again later.";

    engine::CanvasGroup* Group = nullptr;
    engine::Text* Label = nullptr;

    // On the scene's toast, in place of one still showing; only logged without a toast.
    static void Show(const std::string& text);
    void Pop(const std::string& text);
};
