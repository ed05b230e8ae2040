#pragma once
// Key presses of the frame, as the front ends and the headless driver give them: the key, and
// whether Ctrl or Shift was held. Each press queued on the Input goes, in arrival order with the
// pointer events, to every active component that handles keys.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Key { Left, Right, Up, Down, Enter, Space, Tab, Escape, Backspace, A, D, H, N, Z };

struct KeyPress {
    Key key = Key::Enter;
    bool ctrl = false;
    bool shift = false;

    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

struct IKeyHandler {
    virtual ~IKeyHandler() = default;
    virtual void OnKey(const KeyPress& press) = 0;
};

// "Left", "Enter", "a", "Ctrl+Z", "Shift+Tab": names are case-blind, modifiers come first.
// Nothing for a name that is not a key.
[[nodiscard]] std::optional<KeyPress> ParseKeyName(std::string_view name);
// The name ParseKeyName reads back ("Ctrl+Z").
[[nodiscard]] std::string KeyName(const KeyPress& press);
// Every key's name, for messages: "Left, Right, ...".
[[nodiscard]] std::string KnownKeyNames();

}  // namespace engine
