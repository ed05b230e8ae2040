#pragma once
// The result page after a won deal: moves and time, the experience earned by time, by moves and
// for the first win of the day (added to the pending experience as the page opens, shown row by
// row), the roulette strip and the buttons to play on or go home.
#include <functional>
#include <string>
#include <vector>

#include "flow/PopUpPage.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine
class RouletteFather;

class ChessResultPage : public PopUpPage {
public:
    static constexpr const char* ShowState = "ResultShow";
    static constexpr const char* FirstWinInfo = "First win of today";
    static constexpr int FirstWinExp = 20;
    static constexpr float FadeTime = 0.2f;
    static constexpr float BackdropAlpha = 205.0f / 255.0f;
    static constexpr float RowsStart = 1.2f;
    static constexpr float FirstRowGap = 0.08f;
    static constexpr float RowGap = 0.35f;
    static constexpr float RouletteGap = 0.4f;
    static constexpr float ButtonsGap = 0.3f;
    static constexpr float RowFadeTime = 0.1f;

    engine::Animator* ResultShow = nullptr;
    engine::CanvasGroup* ButtonGroup = nullptr;
    engine::CanvasGroup* WinDealExp = nullptr;
    // 0 time, 1 moves, 2 first win of the day; each carries an ExpItem.
    std::vector<engine::GameObject*> ExpResult;
    ::RouletteFather* RouletteFather = nullptr;
    engine::Text* Move = nullptr;
    engine::Text* Timer = nullptr;

    // Every showing adds the rows' experience again; `animation` is not used.
    void Show(bool animation, std::function<void()> onComplete = {}) override;
    void Hide(bool animation) override;

    // The rewards of the deal just ended (DataManager's Time and MoveCount): the row's crowns, the
    // value for the "{0}" of its format and the format.
    static void GetTimeExpAndTime(int& exp, int& seconds, std::string& langID);
    static void GetMoveExpAndMove(int& exp, int& steps, std::string& langID);

private:
    // The page's own group opacity, added when the layout has none.
    [[nodiscard]] engine::CanvasGroup* PageGroup();
    // Shows the rows one after another from `delay` on; returns the delay after the last.
    float ShowRows(float delay);
    void ShowRow(int index, const std::string& info, int exp, float delay);
    void ShowRoulette();
};
