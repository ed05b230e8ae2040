#pragma once
// Pictures by sprite name, looked up in the baked atlas index (format in BakedAssets.h), and the
// set of atlases whose pixels are needed now. Only the index lives here: the renderer back end
// loads the pixels of the atlases RequiredAtlases() names, so a theme's faces, backs and desks
// stay out of memory until the theme is in use.
//
// A sprite is named either "<atlas>/<sprite>" or plainly "<sprite>". The same plain name may stand
// in several atlases (every card-face set has a "CARD_Heart_10"); a plain name then resolves to
// the one required atlas holding it, and is an error when none or several of them are required.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct SpriteRef {
    std::string atlas;
    std::string name;
    PixelRect rect;  // within the atlas picture
    [[nodiscard]] int width() const { return rect.w; }
    [[nodiscard]] int height() const { return rect.h; }
};

struct AtlasInfo {
    std::string name;
    std::filesystem::path image;  // absolute path of the picture
    int width = 0, height = 0;
    std::map<std::string, SpriteRef, std::less<>> sprites;
};

class Sprites {
public:
    // The shared index, loaded from BakedAssets::AtlasIndex() on first use. A missing or broken
    // index is logged once and leaves the index empty (every Find then fails naming the sprite).
    static Sprites& Get();
    // Drops the shared index so the next Get loads it again (tests, a new baked folder).
    static void Reset();

    // Replaces the index with the one in `file` / in `index`. Throws ResourceError naming the file
    // (or `source`) and the atlas or sprite whose entry is malformed.
    void Load(const std::filesystem::path& file);
    void LoadIndex(const nlohmann::json& index, const std::filesystem::path& atlasFolder, std::string_view source);

    // Throws ResourceError naming the sprite when it is unknown or ambiguous.
    [[nodiscard]] const SpriteRef& Find(std::string_view name) const;
    [[nodiscard]] const SpriteRef& Find(std::string_view atlas, std::string_view sprite) const;
    // Nothing instead of an error.
    [[nodiscard]] const SpriteRef* TryFind(std::string_view name) const;
    // The sprite as a renderer may draw it now: known and in a required atlas. Otherwise nothing,
    // and `problem` says why in words fit for the log.
    [[nodiscard]] const SpriteRef* FindDrawable(std::string_view name, std::string& problem) const;
    [[nodiscard]] const AtlasInfo* FindAtlas(std::string_view atlas) const;
    [[nodiscard]] std::vector<std::string> AtlasNames() const;

    // Counted: an atlas stays required until released as often as it was required. Requiring an
    // unknown atlas is logged and ignored.
    void Require(std::string_view atlas);
    void Release(std::string_view atlas);
    [[nodiscard]] bool IsRequired(std::string_view atlas) const;
    [[nodiscard]] std::vector<std::string> RequiredAtlases() const;
    // Changes whenever the set of required atlases changes, so a back end can poll it cheaply.
    [[nodiscard]] std::uint64_t RequiredGeneration() const { return requiredGeneration_; }

private:
    std::map<std::string, AtlasInfo, std::less<>> atlases_;
    std::map<std::string, int, std::less<>> required_;
    std::uint64_t requiredGeneration_ = 0;
};

}  // namespace engine
