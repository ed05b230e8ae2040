#pragma once
// The theme page's preview of the whole table with the choice being tried: desk, sample card
// faces, a card back and the card effect. "check" applies the previewed theme, "close" drops it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Image.h"

class DeskPreview : public engine::Component {
public:
    engine::Image* DeskBackground = nullptr;
    engine::Image* Cards = nullptr;
    engine::Image* CardBack = nullptr;
    // Atlas names: one per CardDesk value, the card-face previews', the card backs'.
    std::vector<std::string> DeskAtlas;
    std::string Theme = "Themes";
    std::string CommonUI = "card_back";

    void Show();
    void Hide();
    // "check" applies, "close" discards; every name then puts the applied card effect back on
    // the table.
    void OnClick(const std::string& evt);

    void OnDisable() override;

private:
    void Apply();
    void Discard();
    // The desk's atlas is loaded only while the preview shows it.
    void RequireDesk(const std::string& atlas);

    std::string requiredDesk_;
};
