/*
 * Writes the badge's text and shows it for positive counts only.
 */
#include "pages/MagicWandWidget.h"

#include <string>

#include "pages/PropItem.h"

void MagicWandWidget::SetAmount(int value) {
    if (!amount) return;
    amount->SetActive(value > 0);
    SetBadgeText(amount, std::to_string(value));
}
