/*
 * Answers sprite names with their place in an atlas image, from a JSON index read once. Get
 * creates the shared catalogue and loads it; LoadIndex checks the JSON and fills atlases_. Require
 * and Release keep a count per atlas in required_, and lookups use it to choose between atlases
 * that hold the same sprite name. Returned pointers and references lead into atlases_, so they
 * last only until the next successful load or Reset.
 */
#include "engine/io/Sprites.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/io/BakedAssets.h"
#include "engine/io/EngineResets.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/io/ResourceError.h"
#include "engine/io/Resources.h"

namespace engine {

[[maybe_unused]] const bool resetRegistered = RegisterReset(&Sprites::Reset);

namespace {

using nlohmann::json;

std::unique_ptr<Sprites>& Shared() {
    static std::unique_ptr<Sprites> sprites;
    return sprites;
}

int ReadInt(const json& entry, const char* key, const std::string& where) {
    const auto found = entry.find(key);
    // No conversion is tried: 4.0 and "4" are both refused.
    if (found == entry.end() || !found->is_number_integer())
        throw ResourceError(where + ": '" + key + "' must be a whole number");
    return found->get<int>();
}

PixelRect ReadRect(const json& entry, const std::string& where) {
    if (!entry.is_object()) throw ResourceError(where + ": expected an object");
    // Braced values are evaluated left to right, so an entry without "y" and "w" is reported for
    // "y".
    return {ReadInt(entry, "x", where), ReadInt(entry, "y", where), ReadInt(entry, "w", where),
            ReadInt(entry, "h", where)};
}

AtlasInfo ReadAtlas(const std::string& name, const json& entry, const std::filesystem::path& folder,
                    const std::string& where) {
    // The order of these tests matters: indexing a const json object by a missing key is undefined
    // behaviour, so contains must come before each use of the brackets.
    if (!entry.is_object() || !entry.contains("image") || !entry["image"].is_string() ||
        !entry.contains("sprites") || !entry["sprites"].is_object())
        throw ResourceError(where + ": an atlas needs an \"image\" text and a \"sprites\" object");
    AtlasInfo atlas{name, folder / entry["image"].get<std::string>(), ReadInt(entry, "width", where),
                    ReadInt(entry, "height", where), {}};
    for (const auto& [sprite, rect] : entry["sprites"].items())
        atlas.sprites.emplace(sprite, SpriteRef{name, sprite, ReadRect(rect, where + " sprite '" + sprite + "'")});
    return atlas;
}

// Splits at the first slash only: "a/b/c" gives "a" and "b/c", and "ace" gives an empty atlas and
// "ace".
std::pair<std::string_view, std::string_view> SplitQualified(std::string_view name) {
    const auto slash = name.find('/');
    if (slash == std::string_view::npos) return {{}, name};
    return {name.substr(0, slash), name.substr(slash + 1)};
}

}  // namespace

Sprites& Sprites::Get() {
    if (!Shared()) {
        // The object is stored before loading, so after a ResourceError an empty catalogue stays
        // in place. Later calls return it without another attempt or log line until Reset.
        Shared() = std::make_unique<Sprites>();
        try {
            Shared()->Load(BakedAssets::AtlasIndex());
        } catch (const ResourceError& e) {
            Log::Error(std::string("sprites unavailable: ") + e.what());
        }
    }
    return *Shared();
}

void Sprites::Reset() { Shared().reset(); }

void Sprites::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw ResourceError("atlas index " + file.string() + " not found (are the assets baked?)");
    LoadIndex(ParseJson(ReadTextFile(file), file.string()), file.parent_path(), file.string());
}

void Sprites::LoadIndex(const json& index, const std::filesystem::path& atlasFolder, std::string_view source) {
    const std::string where(source);
    if (!index.is_object() || !index.contains("atlases") || !index["atlases"].is_object())
        throw ResourceError(where + ": expected {\"atlases\": {...}}");
    // The index is built in a local map, so an entry that throws halfway leaves the present
    // atlases and requirements untouched.
    std::map<std::string, AtlasInfo, std::less<>> atlases;
    for (const auto& [name, entry] : index["atlases"].items())
        atlases.emplace(name, ReadAtlas(name, entry, atlasFolder, where + " atlas '" + name + "'"));
    atlases_ = std::move(atlases);
    // The counts belonged to the old index, so users must call Require again after a load.
    required_.clear();
    ++requiredGeneration_;
}

// A qualified name is looked up in its atlas alone, required or not. A plain name searches all
// atlases and must lead to one clear answer, otherwise the result is null.
const SpriteRef* Sprites::TryFind(std::string_view name) const {
    const auto [atlasName, sprite] = SplitQualified(name);
    if (!atlasName.empty()) {
        const auto* atlas = FindAtlas(atlasName);
        if (atlas == nullptr) return nullptr;
        const auto found = atlas->sprites.find(sprite);
        return found == atlas->sprites.end() ? nullptr : &found->second;
    }
    const SpriteRef* only = nullptr;
    const SpriteRef* required = nullptr;
    int holders = 0, requiredHolders = 0;
    for (const auto& [atlasKey, atlas] : atlases_) {
        const auto found = atlas.sprites.find(sprite);
        if (found == atlas.sprites.end()) continue;
        only = &found->second;
        ++holders;
        if (IsRequired(atlasKey)) {
            required = &found->second;
            ++requiredHolders;
        }
    }
    // A single holder wins even when it is not required. If "ace" is in two atlases, the required
    // one is chosen; with both or neither required there is no answer.
    if (holders == 1) return only;
    return requiredHolders == 1 ? required : nullptr;
}

const SpriteRef* Sprites::FindDrawable(std::string_view name, std::string& problem) const {
    const SpriteRef* sprite = TryFind(name);
    if (!sprite) {
        problem = "sprite \"" + std::string(name) + "\" is not in any required atlas; it is not drawn";
        return nullptr;
    }
    // TryFind can return a sprite from an atlas that is not required, so this has to be tested
    // separately.
    if (!IsRequired(sprite->atlas)) {
        problem = "sprite \"" + std::string(name) + "\": its atlas \"" + sprite->atlas + "\" is not required; it is not drawn";
        return nullptr;
    }
    return sprite;
}

const SpriteRef& Sprites::Find(std::string_view name) const {
    if (const auto* sprite = TryFind(name)) return *sprite;
    std::vector<std::string> holders;
    const auto plain = SplitQualified(name).second;
    for (const auto& [atlasKey, atlas] : atlases_)
        if (atlas.sprites.contains(plain)) holders.push_back(atlasKey);
    // Equal sizes mean the name had no slash. Only then can several holders be the cause; a
    // qualified name failed because its own atlas is unknown or lacks the sprite.
    if (plain.size() == name.size() && holders.size() > 1) {
        std::string list;
        for (const auto& holder : holders) list += (list.empty() ? "" : ", ") + holder;
        throw ResourceError("sprite '" + std::string(name) + "' is in several atlases (" + list +
                            ") and not in exactly one required one; name it as <atlas>/<sprite>");
    }
    throw ResourceError("unknown sprite '" + std::string(name) + "'");
}

const SpriteRef& Sprites::Find(std::string_view atlas, std::string_view sprite) const {
    // An empty atlas gives "/ace", which TryFind treats like the plain name "ace".
    return Find(std::string(atlas) + "/" + std::string(sprite));
}

const AtlasInfo* Sprites::FindAtlas(std::string_view atlas) const {
    const auto found = atlases_.find(atlas);
    return found == atlases_.end() ? nullptr : &found->second;
}

std::vector<std::string> Sprites::AtlasNames() const {
    std::vector<std::string> names;
    for (const auto& [name, atlas] : atlases_) names.push_back(name);
    return names;
}

void Sprites::Require(std::string_view atlas) {
    if (FindAtlas(atlas) == nullptr) {
        Log::Error("cannot require unknown atlas '" + std::string(atlas) + "'");
        return;
    }
    // An existing count is kept by try_emplace. After two Requires one Release leaves the atlas
    // required, and the second removes it.
    auto [entry, added] = required_.try_emplace(std::string(atlas), 0);
    ++entry->second;
    // The generation changes when the atlas joins or leaves the required set, not when its count
    // merely moves between 1 and 2.
    if (added) ++requiredGeneration_;
}

void Sprites::Release(std::string_view atlas) {
    const auto found = required_.find(atlas);
    // Releasing an atlas that is not required is ignored, so a count cannot drop below zero.
    if (found == required_.end()) return;
    if (--found->second == 0) {
        required_.erase(found);
        ++requiredGeneration_;
    }
}

// Entries are erased when their count reaches zero, so being in the map is enough.
bool Sprites::IsRequired(std::string_view atlas) const { return required_.contains(atlas); }

std::vector<std::string> Sprites::RequiredAtlases() const {
    std::vector<std::string> names;
    for (const auto& [name, count] : required_) names.push_back(name);
    return names;
}

}  // namespace engine
