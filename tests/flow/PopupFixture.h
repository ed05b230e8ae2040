#pragma once
// A fresh world for the page tests: the engine reset on the manual clock, an empty save folder,
// error lines collected, taps at an object's centre and a recorder of the bus events posted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/FrameStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/io/SaveStore.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/Storage.h"
#include "engine/io/TempFolder.h"
#include "engine/core/Button.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "flow/PopUpPage.h"
#include "flow/PopupManager.h"
#include "platform/UBus.h"
#include "support/FreshWorld.h"
#include "support/LogCapture.h"

// The smallest page: a dimming image, a panel with group opacity and the three optional buttons
// "Ok", "Cancel" and "Close" side by side. Built inactive, as the game's templates are.
inline engine::GameObject* BuildTestPage(engine::GameObject* parent, PopupWidget widget) {
    engine::GameObject* object = parent ? parent->AddChild("TestPage") : engine::Scene::Get().Create("TestPage");
    object->transform()->StretchToParent();
    object->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
    object->SetActive(false);
    auto* page = object->AddComponent<PopUpPage>();
    page->widget = widget;
    engine::GameObject* panel = object->AddChild("Panel");
    panel->transform()->SetSizeDelta({600, 600});
    panel->AddComponent<engine::Image>();
    panel->AddComponent<engine::CanvasGroup>();
    page->PopupBorder = panel->transform();
    engine::Button** slots[] = {&page->CheckedButton, &page->CanledButton, &page->ClosedButton};
    const char* names[] = {"Ok", "Cancel", "Close"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* button = panel->AddChild(names[i]);
        button->transform()->SetSizeDelta({150, 150});
        button->transform()->SetAnchoredPosition({-200.0f + 200.0f * static_cast<float>(i), 0});
        button->AddComponent<engine::Image>();
        *slots[i] = button->AddComponent<engine::Button>();
    }
    return object;
}

// A popup manager on a root of its own that builds `widget` from `page`.
inline PopupManager* PopupsWith(PopupWidget widget, engine::Template page) {
    engine::GameObject* root = engine::Scene::Get().Create("Popups");
    root->transform()->StretchToParent();
    auto* manager = root->AddComponent<PopupManager>();
    manager->root = root;
    manager->templates.push_back({widget, std::move(page)});
    return manager;
}

class PopupFixture : public testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60;

    void SetUp() override {
        Restart();
        busRecord = UBus::Get().Subscribe([this](const UBusEvent& evt) { posted.push_back(evt.type); });
    }
    void TearDown() override {
        busRecord.Reset();
        testsupport::ResetWorld();
    }
    // A new start of the game on the same save folder: the world as a new process finds it.
    void Restart() {
        testsupport::ResetWorld();
        engine::Storage::SetFolder(folder.path());
        log.Listen();
    }

    // Steps whole frames until `seconds` have passed (a last short frame makes up the rest).
    static void Advance(float seconds) {
        while (seconds > Frame / 2) {
            const float dt = seconds < Frame ? seconds : Frame;
            engine::Step(dt);
            seconds -= dt;
        }
    }
    // A press and release at the object's centre, dispatched by the next frame.
    static void Tap(const engine::GameObject* object) {
        const engine::Vec2 point = engine::WorldToScreen(object->transform()->position());
        engine::Input::Get().PushPointerDown(point);
        engine::Input::Get().PushPointerUp(point);
        engine::Step(Frame);
    }
    static GamePersister& Game() { return *DataManager::Instance().GamePersister; }

    engine::TempFolder folder{"pages"};
    LogCapture log;
    std::vector<UBusEventType> posted;
    engine::Subscription busRecord;
};
