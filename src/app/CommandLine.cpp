/*
 * Keeps the registered options in a list and parses the arguments in one pass, looking up each
 * name and handing its value to that option's handler. Parsing stops at the first error, by which
 * time the handlers of earlier arguments have already run and stored their values.
 */
#include "app/CommandLine.h"

#include <set>
#include <stdexcept>
#include <string>

namespace app {

void CommandLine::Add(Option option) {
    if (Find(option.name)) throw std::logic_error("the option --" + option.name + " is defined twice");
    options_.push_back(std::move(option));
}

// The pointer leads into options_, so a later Add may invalidate it.
const CommandLine::Option* CommandLine::Find(std::string_view name) const {
    for (const auto& option : options_)
        if (option.name == name) return &option;
    return nullptr;
}

std::optional<std::string> CommandLine::Parse(std::span<const std::string_view> args) const {
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!arg.starts_with("--") || arg.size() == 2) return "unexpected argument '" + std::string(arg) + "'";
        std::string_view name = arg.substr(2);
        std::optional<std::string_view> value;
        // Only the first equals sign splits, so "--name=a=b" gives the value "a=b".
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const Option* option = Find(name);
        if (!option) return "unknown option --" + std::string(name);
        if (!seen.insert(option->name).second && !option->repeatable)
            return "--" + option->name + " is given more than once";
        if (option->valueName.empty()) {
            if (value) return "--" + option->name + " takes no value";
        } else if (!value) {
            if (i + 1 >= args.size()) return "--" + option->name + " needs a value (" + option->valueName + ")";
            // The next argument is taken whatever it looks like: in "--script --quiet" the file is
            // named "--quiet".
            value = args[++i];
        }
        if (auto error = option->apply(value.value_or(""))) return "--" + option->name + ": " + *error;
    }
    return std::nullopt;
}

std::string CommandLine::Usage(std::string_view program) const {
    std::string usage = "usage: " + std::string(program) + " [options]\n";
    for (const auto& option : options_) {
        std::string left = "  --" + option.name + (option.valueName.empty() ? "" : " " + option.valueName);
        // Pads short entries so the help texts line up; longer ones keep their full length.
        if (left.size() < 26) left.resize(26, ' ');
        usage += left + " " + option.help + "\n";
    }
    return usage;
}

}  // namespace app
