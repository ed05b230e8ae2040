/*
 * Shows one line of text on the scene's single toast, found even while inactive, then fades it out
 * and deactivates it. A new text cuts off the running fade and starts again from transparent.
 */
#include "pages/Toast.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/io/Log.h"
#include "engine/time/Sequence.h"
#include "engine/time/TweenShortcuts.h"

void Toast::Show(const std::string& text) {
    engine::Log::Info("toast: " + text);
    if (Toast* toast = engine::Scene::Get().FindObjectOfType<Toast>(true)) toast->Pop(text);
}

void Toast::Pop(const std::string& text) {
    gameObject()->SetActive(true);
    gameObject()->SetAsLastSibling();
    if (Label) Label->text = text;
    engine::KillAll(this);
    // Without a group there is no fade, and so nothing here that hides the toast again.
    if (!Group) return;
    engine::KillAll(Group);
    Group->alpha = 0;
    const engine::Handle<engine::GameObject> object(gameObject());
    auto sequence = engine::Sequence::Create();
    sequence->Append(engine::DOFade(Group, 1, FadeInTime))
        .AppendInterval(HoldTime)
        .Append(engine::DOFade(Group, 0, FadeOutTime))
        .AppendCallback([object] {
            if (engine::GameObject* live = object.Get()) live->SetActive(false);
        });
    sequence->SetOwner(this);
}
