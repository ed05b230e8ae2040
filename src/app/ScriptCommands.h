#pragma once
// The headless driver's command language as a table: each command has a name, a usage line and
// a handler, so later parts of the game add theirs ("tap-card", "autoplay", ...) by name. A line
// is a command name followed by words separated by spaces; '#' starts a comment line.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace app {

class HeadlessDriver;

// Thrown by a handler for arguments it cannot use; the driver prints it with the line number.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words of one command line after the command's name.
class CommandArgs {
public:
    CommandArgs(std::string_view command, std::string_view rest);

    [[nodiscard]] std::size_t size() const { return words_.size(); }
    [[nodiscard]] std::string_view Word(std::size_t i) const;
    // Everything after the command name, spaces inside kept (names with spaces).
    [[nodiscard]] std::string_view Rest() const { return rest_; }

    // These throw CommandError naming the command, the argument and what was wrong.
    void ExpectCount(std::size_t min, std::size_t max, std::string_view usage) const;
    [[nodiscard]] double Number(std::size_t i, std::string_view what) const;
    [[nodiscard]] long long Integer(std::size_t i, std::string_view what) const;
    [[nodiscard]] engine::Vec2 Point(std::size_t i, std::string_view what) const;

private:
    std::string_view command_;
    std::string_view rest_;
    std::vector<std::string_view> words_;
};

// The text without the spaces, tabs and carriage returns around it.
[[nodiscard]] std::string_view TrimSpaces(std::string_view text);

class CommandTable {
public:
    using Handler = std::function<void(HeadlessDriver& driver, const CommandArgs& args)>;

    struct Command {
        std::string name;
        std::string usage;  // "tap X Y"
        Handler run;
    };

    // Throws std::logic_error when the name is taken.
    void Add(Command command);
    [[nodiscard]] const Command* Find(std::string_view name) const;
    [[nodiscard]] const std::vector<Command>& commands() const { return commands_; }

private:
    std::vector<Command> commands_;
};

}  // namespace app
