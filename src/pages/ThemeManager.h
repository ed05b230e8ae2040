#pragma once
// The theme page: a tab per kind of choice (desk, card faces, card back, card effect, music),
// a preview of the tapped choice, and the copy of the applied theme that collects it while the
// page is open. It slides up from below the screen rather than popping.
#include <functional>
#include <string>
#include <vector>

#include "flow/PopUpPage.h"
#include "platform/UBus.h"

namespace engine {
class Toggle;
}
class DeskPreview;

class ThemeManager : public PopUpPage {
public:
    static constexpr float SlideTime = 0.3f;
    static constexpr float HiddenY = -2000;

    DeskPreview* deskPreview = nullptr;
    // Atlases the tabs' thumbnails come from; loaded while the page is open.
    std::vector<std::string> ThumbnailAtlases = {"Themes", "card_back"};

    ThemeManager();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(bool animation, std::function<void()> onComplete = {}) override;
    // Slides away; without animation the page goes at once.
    void Hide(bool animation) override;
    // An open preview is dropped first, as its Cancel does; then the page closes.
    bool OnBack() override;
    void HandleEvent(const UBusEvent& evt);
    // Clicks only as a tab is turned on; the toggles switch the tabs themselves.
    void OnToggleClick(engine::Toggle* toggle);

private:
    void SetAtlasesRequired(bool required);

    bool atlasesRequired_ = false;
};
