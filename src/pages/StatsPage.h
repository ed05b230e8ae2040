#pragma once
// The statistics page, opened from the home page and the pause page: the player's figures over
// every deal and by deal kind, a bar for each of the last deals' times (won deals in the bright
// colour), and a reset that asks for a second tap before it forgets anything.
#include <string>
#include <vector>

#include "engine/core/Image.h"
#include "engine/core/Text.h"
#include "flow/PopUpPage.h"

class DealStats;

class StatsPage : public PopUpPage {
public:
    static constexpr float BarHeight = 240;
    static constexpr const char* ResetText = "Reset statistics";
    static constexpr const char* ConfirmText = "Tap again to reset";

    engine::Text* Figures = nullptr;
    engine::Text* KindFigures = nullptr;
    // One per charted deal, oldest on the left; a bar without a deal is hidden.
    std::vector<engine::Image*> Bars;
    engine::Text* ResetLabel = nullptr;
    engine::Color WonColor{0.30f, 0.78f, 0.36f, 1};
    engine::Color LostColor{0.62f, 0.62f, 0.66f, 1};

    void OnEnable() override;
    // "Reset" asks first, then forgets every figure.
    void OnClick(const std::string& evt);

    [[nodiscard]] static std::string FiguresText(const DealStats& stats);
    [[nodiscard]] static std::string KindsText(const DealStats& stats);

private:
    void Refresh();
    void DrawBars(const DealStats& stats);

    bool confirming_ = false;
};
