/*
 * Turns a ResourceError from reading or parsing into a reason text, so that Load can log it, set
 * the file aside and still hand its caller an object.
 */
#include "engine/io/JsonObjectFile.h"

#include <optional>
#include <string>

#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"

namespace engine {
namespace {

// The object in the file, or why it is not one.
std::optional<nlohmann::json> ReadObject(const std::filesystem::path& file, std::string& problem) {
    try {
        auto value = ParseJson(ReadTextFile(file), file.string());
        if (value.is_object()) return value;
        // Valid JSON of another kind counts as a failure too: a file with [1, 2] gives "holds a
        // array, not an object".
        problem = std::string("holds a ") + value.type_name() + ", not an object";
    } catch (const ResourceError& e) {
        problem = e.what();
    }
    return std::nullopt;
}

}  // namespace

nlohmann::json JsonObjectFile::Load() const {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return nlohmann::json::object();
    std::string problem;
    if (auto object = ReadObject(file_, problem)) return *std::move(object);
    // The move comes before the return because a later Save writes to this same path and would
    // replace what was there.
    const auto aside = Storage::MoveAside(file_);
    Log::Error(file_.string() + " is unreadable (" + problem + "); " +
               (aside ? "moved it to " + aside->string() : std::string("could not move it aside")) +
               " and starting from defaults");
    return nlohmann::json::object();
}

bool JsonObjectFile::Save(const nlohmann::json& object) const {
    return Storage::WriteFileAtomically(file_, object.dump(2) + "\n");
}

}  // namespace engine
