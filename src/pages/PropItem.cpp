/*
 * Draws a prop button's state: the enabled flag picks one of two icons and decides whether the
 * badge shows and the button reacts, while the amount becomes the badge's text.
 */
#include "pages/PropItem.h"

#include <string>

#include "engine/core/Button.h"
#include "engine/core/Text.h"

void SetBadgeText(engine::GameObject* badge, std::string_view text) {
    if (!badge) return;
    if (auto* label = badge->GetComponentInChildren<engine::Text>(true)) label->text = std::string(text);
}

// Negative counts get the plus sign too: -1 gives "+", 3 gives "3".
void PropItem::SetAmount(int value) { SetBadgeText(PropAmount, value <= 0 ? "+" : std::to_string(value)); }

void PropItem::SetEnable(bool value) {
    _enable = value;
    if (EnableIcon) EnableIcon->SetActive(value);
    if (DisableIcon) DisableIcon->SetActive(!value);
    if (PropAmount) PropAmount->SetActive(value);
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->SetInteractable(value);
}
