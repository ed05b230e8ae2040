#pragma once
// Owner of the play area: routes the player between the home page, deals, replays, the pause
// page, the win celebration and the result page, draws the theme's desk and card effect, and
// saves every record when the app stops or goes to the background.
#include <optional>
#include <string>
#include <vector>

#include "deal/CardTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "flow/PopupWidget.h"
#include "platform/UBus.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine
class CardBoard;
class DealKeeper;
class PopupManager;
class WinEffectManager;

class GameManager : public engine::Component {
public:
    static constexpr float MagicWandGuideDelay = 0.9f;
    // The deal number whose starts introduce the magic wand.
    static constexpr int MagicWandGuideStage = 2;

    CardBoard* cardBoard = nullptr;
    PopupManager* popupMananger = nullptr;
    // The table's root group: transparent while the home page is up.
    engine::CanvasGroup* CardContent = nullptr;
    engine::Image* DeskBack = nullptr;
    // Atlas names by CardDesk value; each holds the sprite named after its value.
    std::vector<std::string> DeskAtlass;
    // The atlas of every card back (one atlas holds them all).
    std::string CardBackAtlas = "card_back";
    ::WinEffectManager* WinEffectManager = nullptr;
    // Keeps the deal in play across restarts.
    DealKeeper* dealKeeper = nullptr;

    void Awake() override;
    // Templates fill the fields after the component is added, so the popup callbacks are joined
    // here: at Start, or earlier by whoever needs the manager working at once. Later calls do
    // nothing.
    void Setup();
    void Start() override { Setup(); }
    // Holds the deal's clock while a page or an ad covers the table.
    void Update(float dt) override;
    void OnEnable() override;
    void OnDestroy() override;

    // From the home page: the deal left unfinished, when one is kept, else a deal of the persisted
    // kind.
    void StartGame();
    void StartGame(GameType gameType);
    void ShowHomePage();
    // The day's deal of the local date, outside the difficulty layers.
    void StartDailyDeal();
    // A deal given by its code (checked by the caller), outside the difficulty layers.
    void StartDealByCode(const std::string& code);
    // The same from the home page at start-up (a code from the command line): the deal left
    // unfinished is brought back first, so it is booked as abandoned like any deal replaced; a
    // lesson left unfinished is dropped.
    void OpenDealByCode(const std::string& code);
    // The back control: acts on the front page as its close or cancel control; on the bare table
    // of a deal still in play, opens the pause page. Nothing while an ad shows.
    void OnBack();

    // The app is stopping (window closed, or asked to stop): everything is saved.
    void OnApplicationQuit();
    // The app goes to the background (paused true) or comes back; going away saves everything,
    // since a phone may end a background app without another word.
    void OnApplicationPause(bool paused);

private:
    void Replay(bool replay);
    // Brings a kept unfinished deal back onto an empty table; false when there is none to resume.
    bool ResumeKeptDeal();
    // The deal on the table is left for another: a layered one counts as lost in its layer.
    void BookAbandonedDeal();
    void KeepDeal();
    void Render();
    void DrawDesk();
    void ShowCardEffect();
    void HandleUBusEvent(const UBusEvent& evt);
    void HandleClose(PopupWidget widget, engine::GameObject* page);
    void HandleChecked(PopupWidget widget, engine::GameObject* page);
    void HandleCancle(PopupWidget widget, engine::GameObject* page);
    void PlayCelebration();
    void HideResultPage();
    void ShowTable(bool shown);
    [[nodiscard]] bool TableCovered() const;
    // Keeps exactly the theme's atlases loaded: the drawn desk, the card faces of the theme, and
    // the card backs.
    void RequireDesk(const std::string& atlas);
    void RequireCardFaces();
    static void SwapRequired(std::string& held, const std::string& atlas);

    bool setUp_ = false;
    // The table is up (a deal started), not the home page.
    bool tableShown_ = false;
    bool clockHeld_ = false;
    std::string requiredDesk_;
    std::optional<engine::Color> plainDesk_;
    std::string requiredFaces_;
    std::string requiredBacks_;
};
