/*
 * Shows the login-day picture with its animation and hands control back when the clip ends. Popup
 * hooks the relay, stores the callback and activates the object; the relay later brings "finish"
 * to AnimationHandle.
 */
#include "pages/WelcomeManager.h"

#include <algorithm>
#include <utility>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/io/Log.h"
#include "engine/time/Animator.h"
#include "platform/AnimatorCallback.h"
#include "table/AudioManager.h"

void WelcomeManager::Listen() {
    if (!triggers) return;
    // The relay may outlast this page, so its handler holds a handle that reads null once the page
    // is gone.
    engine::Handle<WelcomeManager> self(this);
    triggers->OnAnimatorTrigger = [self](const std::string& evt) {
        if (WelcomeManager* live = self.Get()) live->AnimationHandle(evt);
    };
}

void WelcomeManager::Popup(std::function<void()> callback) {
    Listen();
    OnCallback = std::move(callback);
    gameObject()->SetActive(true);
    if (WelcomeAnimation) WelcomeAnimation->Play(ShowState);
    // A streak of 14 days becomes 10, so longer streaks share the last picture.
    const int day = std::clamp(DataManager::Instance().GamePersister->ContinusLogin(), 0, LastDay);
    if (DayNum && day < static_cast<int>(DaySprite.size()))
        DayNum->sprite = DaySprite[static_cast<std::size_t>(day)];
    else
        engine::Log::Error("WelcomeManager: no picture for login day " + std::to_string(day));
    AudioManager::Instance()->PlayNewSound("welcome");
}

void WelcomeManager::AnimationHandle(const std::string& evt) {
    if (evt != "finish") return;
    // Hidden first, so the callback already finds the welcome inactive.
    gameObject()->SetActive(false);
    if (OnCallback) OnCallback();
}
