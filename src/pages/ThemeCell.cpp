/*
 * Keeps a cell's selected flag and its mark in step, and sets the picture if there is an image.
 */
#include "pages/ThemeCell.h"

#include "engine/core/Image.h"

void ThemeCell::SetSelected(bool value) {
    _selected = value;
    if (selectedInstance) selectedInstance->SetActive(value);
}

void ThemeCell::SetPicture(const std::string& sprite) {
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->sprite = sprite;
}
