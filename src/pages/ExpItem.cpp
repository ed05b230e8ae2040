/*
 * Fills the placeholders in a text and plays one reward row in order: texts set, clip off, a
 * delayed fade-in, then the clip.
 */
#include "pages/ExpItem.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/time/Animator.h"
#include "engine/time/TweenShortcuts.h"

std::string FormatText(std::string_view format, std::initializer_list<std::string> args) {
    std::string text(format);
    int index = 0;
    for (const std::string& arg : args) {
        const std::string marker = "{" + std::to_string(index++) + "}";
        // The search resumes behind the inserted text, so an argument that contains its own marker
        // cannot loop forever.
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + arg.size()))
            text.replace(at, marker.size(), arg);
    }
    return text;
}

void ExpItem::Show(const std::string& info, const std::string& amount, float deplay) {
    if (Info) Info->text = info;
    if (Amount) Amount->text = amount;
    if (RewardAni) RewardAni->SetEnabled(false);
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    // Ends a fade left from an earlier Show before the row is hidden again.
    engine::KillAll(group);
    group->alpha = 0;
    engine::Handle<ExpItem> self(this);
    engine::DOFade(group, 1, FadeTime)->SetDelay(deplay)->SetOwner(this)->OnComplete([self] {
        // The row may be destroyed during the delay, so it is looked up again.
        ExpItem* item = self.Get();
        if (!item || !item->RewardAni) return;
        item->RewardAni->SetEnabled(true);
        item->RewardAni->Play(RewardState);
    });
}
