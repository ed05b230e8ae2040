/*
 * Builds trace lines: FormatPlaces fills the arguments into a message, TraceLine adds frame and
 * type name, and WriteTrace logs the result.
 */
#include "platform/Trace.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/io/Clock.h"
#include "engine/io/Log.h"

namespace {

// The argument a place names: "{}" takes the next one, "{n}" the n-th. Null when invalid.
const std::string* Place(std::string_view body, std::size_t& next, const std::vector<std::string>& args) {
    // Only "{}" advances the running index. With arguments a and b, "{} {1} {}" gives "a b b".
    std::size_t index = next;
    if (!body.empty()) {
        const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), index);
        // The number must fill the whole place, so "{1a}" is invalid.
        if (error != std::errc{} || end != body.data() + body.size()) return nullptr;
    } else {
        ++next;
    }
    return index < args.size() ? &args[index] : nullptr;
}

}  // namespace

std::string FormatPlaces(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces stand for one literal brace: "{{0}}" comes out as "{0}".
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        const auto close = c == '{' ? format.find('}', i) : std::string_view::npos;
        const std::string* arg = close == std::string_view::npos ? nullptr : Place(format.substr(i + 1, close - i - 1), next, args);
        if (!arg) {
            // An invalid place is no error: its brace is copied and scanning goes on, so "{x}"
            // appears unchanged.
            out += c;
            continue;
        }
        out += *arg;
        // Jumps past the place, so braces inside the inserted argument are not expanded again.
        i = close;
    }
    return out;
}

std::string TraceLine(long frame, std::string_view typeName, std::string_view message) {
    std::string upper(typeName);
    // The parameter is unsigned char because toupper is undefined for negative values other than
    // EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return "<b>[" + std::to_string(frame) + "][" + upper + "] " + std::string(message) + " </b>";
}

void WriteTrace(std::string_view typeName, std::string_view message) {
    engine::Log::Info(TraceLine(engine::Clock::Get().frameCount(), typeName, message));
}
