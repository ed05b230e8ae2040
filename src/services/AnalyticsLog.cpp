/*
 * Keeps analytics entries in a text file, one JSON object a line. Append first looks at how the
 * file ends, writes the entry, and then has the older half dropped if the file has grown past its
 * limit. Read parses line by line, so one damaged line costs only itself.
 */
#include "services/AnalyticsLog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/Storage.h"
#include "services/AnalyticsEvent.h"

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// Whether the file ends inside a line, as an append cut short by a crash leaves it.
bool EndsMidLine(const std::filesystem::path& file) {
    // Opened at the end, so the position is the file's size; a missing or empty file has no broken
    // line.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    return in.get() != '\n';
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file, std::size_t limitBytes)
    : file_(std::move(file)), limitBytes_(limitBytes) {}

void AnalyticsLog::Append(const nlohmann::ordered_json& entry) {
    const bool fresh = EndsMidLine(file_);
    {
        std::ofstream out(file_, std::ios::binary | std::ios::app);
        if (fresh) out << '\n';
        // Without indentation the dump stays on one line, as the format needs, and bytes that are
        // not valid UTF-8 are replaced instead of throwing.
        out << entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        out.flush();
        if (!out) {
            engine::Log::Warn("analytics: could not append to " + file_.string());
            return;
        }
    }
    std::error_code error;
    // The inner block has closed the file by now. On failure file_size returns the largest
    // possible number, so the error must be checked too.
    if (std::filesystem::file_size(file_, error) > limitBytes_ && !error) DropOlderHalf();
}

std::vector<nlohmann::ordered_json> AnalyticsLog::Read() const {
    std::vector<nlohmann::ordered_json> entries;
    for (const std::string& line : Lines(file_)) {
        auto entry = ParseStored(line);
        if (!entry.is_discarded() && entry.is_object()) entries.push_back(std::move(entry));
    }
    return entries;
}

void AnalyticsLog::DropOlderHalf() {
    const std::vector<std::string> lines = Lines(file_);
    std::ostringstream kept;
    // Halved by count, not bytes: of 5 lines the last 3 stay, and a single line is kept.
    for (std::size_t i = lines.size() / 2; i < lines.size(); ++i) kept << lines[i] << '\n';
    engine::Storage::WriteFileAtomically(file_, kept.str());
}
