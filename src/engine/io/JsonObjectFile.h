#pragma once
// One JSON object kept in one file: what both stores are made of. Reading tolerates a missing
// file (an empty object) and never overwrites an unreadable one: it is moved aside first.
#include <filesystem>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonObjectFile {
public:
    explicit JsonObjectFile(std::filesystem::path file) : file_(std::move(file)) {}

    // The object in the file; an empty object when the file does not exist. A file that is not
    // a JSON object is moved aside (Storage::MoveAside) with one error line naming it and where
    // it went, and an empty object is returned.
    [[nodiscard]] nlohmann::json Load() const;
    // Storage::WriteFileAtomically of the object, indented for people reading it.
    bool Save(const nlohmann::json& object) const;

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace engine
