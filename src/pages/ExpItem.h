#pragma once
// One experience row of the result page: what was earned and how much, faded in at its turn and
// then celebrated by the row's reward clip. Also home of the "{0}" filling the pages' texts use.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

// `format` with "{0}", "{1}" ... replaced by the arguments in order; unknown markers stay as written.
[[nodiscard]] std::string FormatText(std::string_view format, std::initializer_list<std::string> args);

class ExpItem : public engine::Component {
public:
    static constexpr const char* RewardState = "WinningReward";
    static constexpr float FadeTime = 0.01f;

    engine::Image* Crown = nullptr;
    engine::Animator* RewardAni = nullptr;
    engine::Text* Info = nullptr;
    engine::Text* Amount = nullptr;

    // The row's opacity is its object's group opacity; the clip waits until the row has appeared.
    void Show(const std::string& info, const std::string& amount, float deplay);
};
