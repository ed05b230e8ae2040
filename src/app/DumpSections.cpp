/*
 * Keeps named functions that each make one piece of JSON, and calls them only in Take, so a dump
 * shows the state of that moment. Add refuses a name that Has already finds.
 */
#include "app/DumpSections.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace app {

void DumpSections::Add(std::string name, Section section) {
    if (Has(name)) throw std::logic_error("the dump section '" + name + "' is defined twice");
    sections_.emplace_back(std::move(name), std::move(section));
}

bool DumpSections::Has(std::string_view name) const {
    return std::any_of(sections_.begin(), sections_.end(), [name](const auto& entry) { return entry.first == name; });
}

nlohmann::json DumpSections::Take(std::vector<std::string>& errors) const {
    nlohmann::json dump = nlohmann::json::object();
    for (const auto& [name, section] : sections_) {
        try {
            // The right side of the assignment runs first, so a section that throws leaves no null
            // member under its name.
            dump[name] = section();
        } catch (const std::exception& error) {
            errors.push_back("dump section '" + name + "': " + error.what());
        }
    }
    return dump;
}

}  // namespace app
