/*
 * Builds the scene and passes life-cycle events on to it. Build makes the canvas, window, loading
 * page and welcome layer at once, but hands the play area, pool and services to the loading page
 * as functions to call later. The play area searches the scene for an object pool, so the pool has
 * to exist by then for the table to receive it. The game manager arrives with the play area, and
 * quit and background calls before that save the data directly. Stop signals only raise a flag,
 * which a component polls each frame.
 */
#include "scenes/GameScene.h"

#include <csignal>
#include <string_view>

#include "board/CardBoard.h"
#include "board/DealKeeper.h"
#include "data/DataManager.h"
#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Sprites.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/time/ObjectPool.h"
#include "flow/GameManager.h"
#include "flow/LoadingPage.h"
#include "flow/PopupManager.h"
#include "pages/WelcomeManager.h"
#include "platform/AnroidNotchScreen.h"
#include "platform/InterstitialHook.h"
#include "platform/ScreenAdaptor.h"
#include "scenes/AdTemplates.h"
#include "scenes/AnalyticsWiring.h"
#include "scenes/BoardScene.h"
#include "scenes/EffectTemplates.h"
#include "scenes/KeyboardPlay.h"
#include "scenes/LostDealBanner.h"
#include "scenes/MenuTemplates.h"
#include "scenes/PageTemplates.h"
#include "scenes/PopupTemplates.h"
#include "scenes/ResultTemplates.h"
#include "scenes/TableScene.h"
#include "scenes/ThemeTemplates.h"
#include "scenes/TutorialTemplates.h"
#include "services/IncomeManager.h"
#include "table/AudioManager.h"

using engine::GameObject;

namespace GameScene {
namespace {

constexpr engine::Color LoadingColor{0.04f, 0.27f, 0.17f, 1};
constexpr engine::Color LoadingText{1, 1, 1, 1};

// A signal handler may write a variable of this type; work such as saving has to wait until the
// handler has returned.
volatile std::sig_atomic_t stopFlag = 0;
void (*stopSlot)() = nullptr;

// SIGTERM and SIGINT share this handler, so the signal number is ignored.
extern "C" void RaiseStopFlag(int) { stopFlag = 1; }

// Reads the stop flag once a frame, outside the signal handler, where saving is safe.
class StopWatcher : public engine::Component {
public:
    GameManager* manager = nullptr;

    void Update(float) override {
        // The flag stays raised after the first sighting; without handled_ the quit would run
        // again every frame.
        if (!stopFlag || handled_) return;
        handled_ = true;
        // The manager finishes its quit work before the callback hears of the stop, since the
        // callback may end the run.
        if (manager) manager->OnApplicationQuit();
        if (stopSlot) stopSlot();
    }

private:
    bool handled_ = false;
};

// A null parent puts the object at the root of the scene, as the canvas and the ad layer are.
GameObject* Stretched(GameObject* parent, std::string name) {
    GameObject* object = engine::Scene::Get().Create(std::move(name), parent);
    object->transform()->StretchToParent();
    return object;
}

void SortAt(GameObject* object, int order) {
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

void AddPages(PopupManager& popups) {
    // Elements of a braced list are const, so each list is copied into widgets; the single widgets
    // can then be moved out of that copy.
    for (auto widgets : {PopupTemplates::Widgets(), PageTemplates::Widgets(), ThemeTemplates::Widgets(),
                         ResultTemplates::Widgets()})
        for (Widget& widget : widgets) popups.templates.push_back(std::move(widget));
}

GameManager* AddGameManager(GameObject* root, const TableObjects& table, CardBoard* board, PopupManager* popups,
                            WinEffectManager* celebration) {
    auto* manager = root->AddComponent<GameManager>();
    manager->cardBoard = board;
    manager->popupMananger = popups;
    manager->CardContent = table.root->GetComponent<engine::CanvasGroup>();
    manager->DeskBack = table.desk;
    for (std::string_view desk : CardDeskNames) manager->DeskAtlass.emplace_back(desk);
    manager->WinEffectManager = celebration;
    // The keeper and the manager must work on the same board, so both get it here.
    auto* keeper = root->AddComponent<DealKeeper>();
    keeper->board = board;
    manager->dealKeeper = keeper;
    // A stop request is acted on only once this watcher exists. Until then the raised flag can be
    // read through StopRequested.
    root->AddComponent<StopWatcher>()->manager = manager;
    return manager;
}

// The services that live for the whole run, each at the root of the scene.
std::vector<engine::Template> PreLoading(const GameSceneOptions& options) {
    std::vector<engine::Template> services = {
        [](GameObject*) { return AudioManager::Instance()->gameObject(); },
    };
    // Without ads the layer is not even registered. Both services ignore the parent they are
    // given.
    if (options.ads)
        services.emplace_back([](GameObject*) {
            GameObject* layer = Stretched(nullptr, "AdLayer");
            AdTemplates::BuildAdStandIn(layer);
            return layer;
        });
    return services;
}

GameObject* PoolManager(GameObject* parent) {
    GameObject* pool = Stretched(parent, "PoolManager");
    pool->AddComponent<engine::ObjectPool>();
    return pool;
}

// After whatever else the hand-over runs, so the home page it opened is the one left.
void DealWhenLoaded(LoadingPage& page, std::string code) {
    // The earlier callback is moved into the new one before the assignment replaces it, so it
    // still runs, and runs first. Code that sets Loaded outright after this would drop the deal.
    page.Loaded = [before = std::move(page.Loaded), code = std::move(code)] {
        if (before) before();
        // Looked up when loading is done, because the manager does not exist yet when the callback
        // is made.
        if (GameManager* manager = FindGameManager()) manager->OpenDealByCode(code);
    };
}

void AddLoadingLook(GameObject* object, LoadingPage& page) {
    object->AddComponent<engine::Image>()->color = LoadingColor;
    engine::Text* progressText = PopupTemplates::AddText(object, "Progress", "Loading...", 64, {800, 120}, {0, -300});
    progressText->color = LoadingText;
    GameObject* progress = progressText->gameObject();
    // Hidden from the start, but listed with the page so that the page can reach it.
    progress->SetActive(false);
    page.LoadingProgress.push_back(progress);
    engine::Button* button =
        PopupTemplates::AddButton(object, "Buttons", "CommonUI/button_green", LoadingPage::ContinueLabel,
                                  PopupTemplates::ButtonSize, {0, -600});
    auto* group = button->gameObject()->AddComponent<engine::CanvasGroup>();
    // Loading moves on by itself; the button is there for a page that wants to show it.
    group->blocksRaycasts = false;
    page.Buttons = group;
    page.buttonText = button->gameObject()->GetComponentInChildren<engine::Text>();
    // The listener holds a handle and not a pointer, so a click after the page is gone does
    // nothing.
    const engine::Handle<LoadingPage> handle(&page);
    button->onClick.AddListener([handle] {
        if (LoadingPage* live = handle.Get()) live->Continue();
    });
}

}  // namespace

// The order follows what each part needs: the board is built on the table, the menu takes the
// board, the popups and the magic wand, and the banner and keyboard play take the menu's deck. The
// manager comes last, when the board, popups and celebration it is given all exist.
GameObject* PlayArea(GameObject* parent) {
    GameObject* root = Stretched(parent, "GamePlayRoot");
    Table* table = BuildTable(root, engine::Scene::Get().FindObjectOfType<engine::ObjectPool>());
    BoardObjects board = BuildBoard(*table);
    EffectTemplates::BuildCardEffects(root);
    WinEffectManager* celebration = EffectTemplates::BuildWinEffect(root);
    EffectTemplates::BuildCurveRegistry(root);
    TutorialTemplates::Connect(*TutorialTemplates::BuildTutorial(root), *board.board);
    PopupManager* popups = PopupTemplates::BuildPopupRoot(root);
    AddPages(*popups);
    PopupTemplates::BuildToast(root);
    const MenuTemplates::MenuObjects menu = MenuTemplates::BuildMenu(root, table->objects.root, *board.board, *popups, board.magicWand);
    LostDealBanner::Build(*board.board, table->objects, *menu.deck);
    BuildKeyboardPlay(root, *table, *board.board, *popups, menu.deck->gameObject());
    IncomeManager::Install(popups);
    AnalyticsWiring::Connect(*board.board);
    // The hook is named inside the lambda, so it is read at each call and not fixed while the
    // scene is being built.
    board.board->hooks.ShowInter = [](const std::string& position) { CallHook(InterstitialHook::ShowInter, position); };
    AddGameManager(root, table->objects, board.board, popups, celebration);
    return root;
}

LoadingPage* Build(const GameSceneOptions& options) {
    // Every page and the loading page itself draw from the common pictures.
    engine::Sprites::Get().Require(CommonAtlas);
    GameObject* canvas = Stretched(nullptr, "Canvas");
    canvas->AddComponent<ScreenAdaptor>();
    // Asked before the table is laid out, so a device that answers at once has the cards clear
    // of its notch; the banner and the menu bar follow a later answer too.
    AnroidNotchScreen::Instance();
    GameObject* window = Stretched(canvas, "WindowRoot");
    GameObject* object = Stretched(canvas, "LoadingPage");
    SortAt(object, LoadingSortingOrder);
    auto* page = object->AddComponent<LoadingPage>();
    page->WindowRoot = window;
    // Stored, not called: the loading page decides when the play area is built.
    page->GamePlayRoot = PlayArea;
    page->PoolManager = PoolManager;
    page->PreLoading = PreLoading(options);
    AnalyticsWiring::Start(*page);
    // Wrapped after analytics has had the page, so a Loaded callback set there is kept and runs
    // before the deal opens.
    if (options.dealCode) DealWhenLoaded(*page, *options.dealCode);
    AddLoadingLook(object, *page);

    // A layer of its own, with its own sorting order, keeps the welcome independent of the loading
    // page's place in the canvas.
    GameObject* welcomeLayer = Stretched(canvas, "WelcomeLayer");
    SortAt(welcomeLayer, WelcomeSortingOrder);
    const engine::Handle<WelcomeManager> welcome(PageTemplates::Welcome(welcomeLayer));
    // Takes the callback by value and moves it on to the welcome, which is reached through a
    // handle in case it has gone by then.
    page->welcomeManager = [welcome](std::function<void()> callback) {
        if (WelcomeManager* live = welcome.Get()) live->Popup(std::move(callback));
    };
    return page;
}

// Gives null until the play area has been built, so callers have to test the result.
GameManager* FindGameManager() { return engine::Scene::Get().FindObjectOfType<GameManager>(); }

void OnBack() {
    if (GameManager* manager = FindGameManager()) manager->OnBack();
}

// Without a manager nothing else would store the records, so they are saved directly.
void OnQuit() {
    if (GameManager* manager = FindGameManager())
        manager->OnApplicationQuit();
    else
        DataManager::Instance().SaveAll();
}

void OnBackground(bool paused) {
    if (GameManager* manager = FindGameManager())
        manager->OnApplicationPause(paused);
    else if (paused)
        OnQuit();
}

void InstallStopSignals(void (*onStop)()) {
    // Set before the handlers go in, so a signal that arrives at once already finds its callback.
    stopSlot = onStop;
    // The braces zero the flags, so SA_RESTART is off and a blocking system call can return early
    // with EINTR when a stop signal arrives.
    struct sigaction action {};
    action.sa_handler = RaiseStopFlag;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Lets a loop notice the stop without a scene or a watcher.
bool StopRequested() { return stopFlag != 0; }

void ResetStopSignals() {
    // The default actions are restored before the flag is cleared, so the handler cannot raise it
    // again afterwards. From here on either signal ends the process in the usual way.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    stopFlag = 0;
    stopSlot = nullptr;
}

}  // namespace GameScene
