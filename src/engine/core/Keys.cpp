/*
 * Converts key names to key presses and back, with one table serving both directions. Parsing
 * strips modifier prefixes from the front of the text, then looks the remainder up without regard
 * to case; printing writes the prefixes and adds the table's spelling. A Key value with no row in
 * the table cannot be parsed and prints as its modifiers alone, so the table must grow with the
 * enum.
 */
#include "engine/core/Keys.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// The count must change together with the rows: one set too high leaves a trailing row of
// Key::Left with an empty name, which empty text would then match.
constexpr std::array<std::pair<Key, std::string_view>, 14> Names = {{{Key::Left, "Left"},
                                                                     {Key::Right, "Right"},
                                                                     {Key::Up, "Up"},
                                                                     {Key::Down, "Down"},
                                                                     {Key::Enter, "Enter"},
                                                                     {Key::Space, "Space"},
                                                                     {Key::Tab, "Tab"},
                                                                     {Key::Escape, "Escape"},
                                                                     {Key::Backspace, "Backspace"},
                                                                     {Key::A, "A"},
                                                                     {Key::D, "D"},
                                                                     {Key::H, "H"},
                                                                     {Key::N, "N"},
                                                                     {Key::Z, "Z"}}};

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // std::tolower is undefined for negative values, so bytes above 127 go through unsigned char
    // first.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Takes "Ctrl+" or "Shift+" off the front of the name when it is there.
bool TakeModifier(std::string_view& name, std::string_view modifier) {
    // At least one character must follow the plus sign. "Ctrl+Z" has 6 characters against 4 + 1
    // and passes, while a bare "Ctrl+" stays whole and fails the table lookup. The length test
    // also keeps the index within the text.
    if (name.size() <= modifier.size() + 1 || name[modifier.size()] != '+' ||
        !SameText(name.substr(0, modifier.size()), modifier))
        return false;
    name.remove_prefix(modifier.size() + 1);
    return true;
}

}  // namespace

std::optional<KeyPress> ParseKeyName(std::string_view name) {
    KeyPress press;
    // Repeats until a pass takes nothing, so the modifiers may come in either order:
    // "Shift+Ctrl+Z" loses Shift in the first pass and Ctrl in the second. Each is taken once, so
    // "Ctrl+Ctrl+Z" leaves "Ctrl+Z", which is no key.
    for (bool more = true; more;) {
        more = false;
        if (!press.ctrl && TakeModifier(name, "Ctrl")) more = press.ctrl = true;
        if (!press.shift && TakeModifier(name, "Shift")) more = press.shift = true;
    }
    for (const auto& [key, text] : Names)
        if (SameText(name, text)) {
            press.key = key;
            return press;
        }
    return std::nullopt;
}

std::string KeyName(const KeyPress& press) {
    // Ctrl is written before Shift whatever order was parsed, so equal presses give equal text.
    std::string name = press.ctrl ? "Ctrl+" : "";
    if (press.shift) name += "Shift+";
    for (const auto& [key, text] : Names)
        if (key == press.key) name += text;
    return name;
}

std::string KnownKeyNames() {
    std::string all;
    for (const auto& entry : Names) all += (all.empty() ? "" : ", ") + std::string(entry.second);
    return all;
}

}  // namespace engine
