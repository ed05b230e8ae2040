#pragma once
// The theme page's object tree: the sliding frame with a tab toggle and a grid per kind of
// choice, the cell template, and the preview with its apply and cancel buttons.
#include <vector>

#include "engine/core/GameObject.h"
#include "flow/PopupManager.h"

namespace ThemeTemplates {

engine::GameObject* ThemePage(engine::GameObject* parent);
// One thumbnail with its selection mark.
engine::GameObject* ThemeCellTemplate(engine::GameObject* parent);

// The Theme page.
[[nodiscard]] std::vector<Widget> Widgets();

}  // namespace ThemeTemplates
