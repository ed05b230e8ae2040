#pragma once
// The prop offer page as the game lays it out, reduced to what the logic reads: the page with
// its popup base, the three prop icons, the badge, the offer text and the two buttons.
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "flow/PopUpPage.h"
#include "flow/PopupManager.h"
#include "pages/MagicWandNotice.h"
#include "support/Required.h"

inline engine::GameObject* NoticePage(engine::GameObject* parent) {
    engine::GameObject* object = parent->AddChild("MagicWandNotice");
    object->AddComponent<engine::Image>();
    object->SetActive(false);
    auto* page = object->AddComponent<PopUpPage>();
    page->widget = PopupWidget::MagicWandNotice;
    page->PopupBorder = object->AddChild("PopupBorder")->transform();
    auto* notice = object->AddComponent<MagicWandNotice>();
    for (const char* icon : {"Wand", "Hint", "Undo"}) notice->PropIcons.push_back(object->AddChild(icon));
    notice->Amount = object->AddChild("Amount");
    notice->Amount->AddChild("Text")->AddComponent<engine::Text>();
    notice->ContentText = object->AddChild("ContentText")->AddComponent<engine::Text>();
    notice->TryNow = object->AddChild("Buttons");
    notice->TryNow->AddChild("TryNow");
    notice->TryNow->AddChild("AdClaim");
    return object;
}

// A popup manager that knows only the prop offer.
inline PopupManager* NoticeManager() {
    engine::GameObject* root = engine::Scene::Get().Create("PopupRoot");
    auto* manager = root->AddComponent<PopupManager>();
    manager->root = root;
    manager->templates.push_back({PopupWidget::MagicWandNotice, NoticePage});
    return manager;
}

inline MagicWandNotice& NoticeOf(const PopupManager* manager) {
    return ComponentOf<MagicWandNotice>(manager->Find(PopupWidget::MagicWandNotice));
}
