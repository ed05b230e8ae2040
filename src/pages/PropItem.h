#pragma once
// One prop button of the menu bar: an icon for its enabled and one for its disabled state, and
// a badge with the count left ("+" when none is left, inviting the player to get more).
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

enum class PropType { MagicWand = 0, Hint = 1, Undo = 2 };

inline constexpr std::array<std::string_view, 3> PropTypeNames = {"MagicWand", "Hint", "Undo"};

[[nodiscard]] constexpr std::string_view PropTypeName(PropType type) { return PropTypeNames[static_cast<int>(type)]; }

class PropItem : public engine::Component {
public:
    // The badge; its first text below shows the count.
    engine::GameObject* PropAmount = nullptr;
    PropType type = PropType::MagicWand;
    engine::GameObject* EnableIcon = nullptr;
    engine::GameObject* DisableIcon = nullptr;

    void SetAmount(int value);
    [[nodiscard]] bool Enable() const { return _enable; }
    // Shows the icon of the state and the badge only when enabled; the button reacts only then.
    void SetEnable(bool value);

private:
    bool _enable = true;
};

// The text of a count badge: the badge object's own label or the first one below it.
void SetBadgeText(engine::GameObject* badge, std::string_view text);
