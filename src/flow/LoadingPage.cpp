/*
 * Runs the launch as a coroutine: it creates the services, then the pool, then the play area,
 * pausing between steps, and ends in Continue. Continue is reached from the coroutine itself or
 * through the welcome callback, and it needs the GameManager found in the play area to open the
 * home page.
 */
#include "flow/LoadingPage.h"

#include "data/DataManager.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/io/Clock.h"
#include "engine/io/Log.h"
#include "flow/GameManager.h"
#include "table/AudioManager.h"

namespace {

GamePersister& Game() { return *DataManager::Instance().GamePersister; }

engine::GameObject* CreateAtScale(const engine::Template& prefab, engine::GameObject* parent) {
    engine::GameObject* object = engine::Instantiate(prefab, parent);
    if (object) object->transform()->SetLocalScale({1, 1, 1});
    return object;
}

}  // namespace

void LoadingPage::Start() {
    for (engine::GameObject* progress : LoadingProgress)
        if (progress) progress->SetActive(true);
    if (Buttons) Buttons->alpha = 0;
    // Read here, before Continue records today's login through UpdateLogin.
    if (buttonText) buttonText->text = Game().FirstDayLogin() ? NewGameLabel : ContinueLabel;
    engine::StartCoroutine(this, Loading());
}

engine::Routine LoadingPage::Loading() {
    engine::Clock::Get().targetFrameRate = TargetFrameRate;
    co_await engine::WaitForSeconds{StepDelay};
    for (const engine::Template& service : PreLoading) {
        engine::Instantiate(service, nullptr);
        co_await engine::WaitForSeconds{StepDelay};
    }
    engine::GameObject* windowParent = WindowRoot ? WindowRoot->parent() : nullptr;
    CreateAtScale(PoolManager, windowParent);
    co_await engine::WaitForSeconds{StepDelay};
    if (engine::GameObject* playArea = CreateAtScale(GamePlayRoot, WindowRoot))
        GameManager = playArea->GetComponentInChildren<::GameManager>(true);
    co_await engine::WaitForSeconds{StepDelay};
    AudioManager::Instance()->IsMute = !Game().SoundSwitch;
    if (Game().PopWelcome() && welcomeManager) {
        // The callback may arrive long after this coroutine ended, so it holds a handle and does
        // nothing if the page is gone.
        const engine::Handle<LoadingPage> self(this);
        welcomeManager([self] {
            if (LoadingPage* page = self.Get()) page->Continue();
        });
        // Ends without calling Continue; from here the hand-over waits for the callback or another
        // caller.
        co_return;
    }
    co_await engine::WaitForSeconds{HomeDelay};
    Continue();
}

void LoadingPage::Continue() {
    // Without this guard a second call would record the login, open the home page and run Loaded
    // again.
    if (continued_) return;
    continued_ = true;
    Game().UpdateLogin();
    DataManager::Instance().Save(DataManager::GameTag);
    gameObject()->SetActive(false);
    if (GameManager)
        GameManager->ShowHomePage();
    else
        engine::Log::Error("LoadingPage: no GameManager in the play area; the home page cannot open");
    if (Loaded) Loaded();
}
