/*
 * Splits a script line's arguments into words, converts them on request, and keeps the table that
 * finds a command by name. The words are views into the caller's text, so that text must outlive
 * the CommandArgs. Handlers normally check the count first and then read words by index; bad input
 * ends in a CommandError.
 */
#include "app/ScriptCommands.h"

#include "app/CommandLine.h"

namespace app {
std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    // A character to keep was found above, so the backward search finds one too: for " a " both
    // give 1 and the length is 1.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

CommandArgs::CommandArgs(std::string_view command, std::string_view rest)
    : command_(command), rest_(TrimSpaces(rest)) {
    std::string_view left = rest_;
    while (!(left = TrimSpaces(left)).empty()) {
        const auto end = left.find_first_of(" \t");
        words_.push_back(left.substr(0, end));
        // Without a separator the word was the last one, and the empty rest ends the loop.
        left = end == std::string_view::npos ? std::string_view{} : left.substr(end);
    }
}

// An index past the end gives an empty word, so Number and Integer need no range check.
std::string_view CommandArgs::Word(std::size_t i) const { return i < words_.size() ? words_[i] : std::string_view{}; }

void CommandArgs::ExpectCount(std::size_t min, std::size_t max, std::string_view usage) const {
    if (words_.size() >= min && words_.size() <= max) return;
    throw CommandError(std::string(command_) + ": expected " + std::string(usage) + ", got " +
                       std::to_string(words_.size()) + " argument" + (words_.size() == 1 ? "" : "s"));
}

double CommandArgs::Number(std::size_t i, std::string_view what) const {
    if (const auto value = ParseNumber(Word(i))) return *value;
    throw CommandError(std::string(command_) + ": " + std::string(what) + " must be a number, not '" +
                       std::string(Word(i)) + "'");
}

long long CommandArgs::Integer(std::size_t i, std::string_view what) const {
    if (const auto value = ParseInteger(Word(i))) return *value;
    throw CommandError(std::string(command_) + ": " + std::string(what) + " must be a whole number, not '" +
                       std::string(Word(i)) + "'");
}

// Takes two words, i and i + 1, and names them "x" and "y" in errors.
engine::Vec2 CommandArgs::Point(std::size_t i, std::string_view what) const {
    const std::string name(what);
    return {static_cast<float>(Number(i, name + " x")), static_cast<float>(Number(i + 1, name + " y"))};
}

void CommandTable::Add(Command command) {
    if (Find(command.name)) throw std::logic_error("the script command '" + command.name + "' is defined twice");
    commands_.push_back(std::move(command));
}

// The pointer leads into the vector, so a later Add may invalidate it.
const CommandTable::Command* CommandTable::Find(std::string_view name) const {
    for (const auto& command : commands_)
        if (command.name == name) return &command;
    return nullptr;
}

}  // namespace app
