#pragma once
// The player's records, each a whole JSON value under a string key, all in one file
// (`save.json` in the storage folder): {"<key>": <record>, ...}.
//
// Every Set and Remove writes the file at once (atomically, see Storage), so nothing waits for a
// quit that may never come. A failed write is logged and the value stays in memory; Save() tries
// again. An unreadable file is moved aside and the store starts empty (see JsonObjectFile).
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonObjectFile.h"

namespace engine {

class SaveStore {
public:
    // The shared store on `<Storage::Folder()>/save.json`, read on first use.
    static SaveStore& Instance();
    // Drops the shared store; the next Instance reads the file again from the current folder.
    static void Reset();

    explicit SaveStore(std::filesystem::path file);

    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] std::optional<nlohmann::json> Get(std::string_view key) const;
    [[nodiscard]] std::vector<std::string> Keys() const;
    // Both write the file; false when the write failed.
    bool Set(std::string_view key, nlohmann::json value);
    bool Remove(std::string_view key);
    bool Save();

    [[nodiscard]] const std::filesystem::path& file() const { return file_.file(); }

private:
    JsonObjectFile file_;
    nlohmann::json records_;
};

}  // namespace engine
