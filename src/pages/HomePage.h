#pragma once
// The home screen: the number of deals won and the play, theme and settings buttons. It decides
// nothing itself; it posts the game-flow events and closes itself on play.
#include <string>

#include "flow/PopUpPage.h"

namespace engine {
class Text;
}

class HomePage : public PopUpPage {
public:
    engine::Text* level = nullptr;

    // "Theme", "Play", "Setting"; any other name does nothing.
    void OnClick(const std::string& evt);
    void Show(bool animation, std::function<void()> onComplete = {}) override;
    void Hide(bool animation) override;
    void OnEnable() override;
};
