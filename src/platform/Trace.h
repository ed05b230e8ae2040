#pragma once
// The trace lines of single-instance services: "<b>[frame][TYPE] message </b>" at information
// level in the engine's debug log, with the message built from a format with numbered ("{0}")
// or sequential ("{}") places.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Fills the places of `format` with the arguments. A place naming a missing argument, or an
// unclosed brace, is kept as written; "{{" and "}}" stand for single braces.
[[nodiscard]] std::string FormatPlaces(std::string_view format, const std::vector<std::string>& args);

template <class... Args>
[[nodiscard]] std::string FormatMessage(std::string_view format, const Args&... args) {
    std::vector<std::string> texts;
    texts.reserve(sizeof...(Args));
    ([&] {
        std::ostringstream out;
        out << args;
        texts.push_back(out.str());
    }(), ...);
    return FormatPlaces(format, texts);
}

// Writes one trace line for the type (upper-cased in the line) at the engine's current frame.
void WriteTrace(std::string_view typeName, std::string_view message);
// The line WriteTrace writes.
[[nodiscard]] std::string TraceLine(long frame, std::string_view typeName, std::string_view message);
