#pragma once
// The atlas pictures on the graphics card: loaded from the baked PNGs for the atlases the sprite
// index says are required, and freed once they are released, so only the theme in use takes
// memory. A picture that fails to load is logged once, naming its file, and drawn as nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "app/SdlPtr.h"
#include "engine/io/Sprites.h"

namespace app {

class AtlasTextures {
public:
    // Whether an atlas's picture can be read now. One that cannot yet (the browser downloads the
    // pictures of the themes not in use only once they are chosen) waits, drawn as nothing, and
    // is tried again at every Sync until it can.
    using PictureCheck = std::function<bool(const engine::AtlasInfo&)>;

    explicit AtlasTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    void SetPictureCheck(PictureCheck check) { pictureCheck_ = std::move(check); }

    // Brings the loaded set in line with sprites.RequiredAtlases(); cheap when nothing changed.
    void Sync(const engine::Sprites& sprites);
    // The texture of a loaded atlas, null otherwise.
    [[nodiscard]] SDL_Texture* Find(std::string_view atlas) const;
    // Loads an atlas whether or not it is required (the gallery looks at every one); null, with a
    // log line, when its picture cannot be read.
    SDL_Texture* Load(const engine::AtlasInfo& atlas);
    void Unload(std::string_view atlas);
    [[nodiscard]] std::size_t loadedCount() const { return textures_.size(); }
    // Required, but its picture is not at hand yet.
    [[nodiscard]] bool IsWaiting(std::string_view atlas) const { return waiting_.contains(atlas); }
    [[nodiscard]] bool AnyWaiting() const { return !waiting_.empty(); }

private:
    void LoadRequired(const engine::Sprites& sprites);
    // Null, with a log line naming the picture, when the surface is missing or unusable.
    SDL_Texture* AddTexture(const engine::AtlasInfo& atlas, SurfacePtr surface);

    SDL_Renderer* renderer_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    std::set<std::string, std::less<>> failed_;
    std::set<std::string, std::less<>> waiting_;
    PictureCheck pictureCheck_;
    std::uint64_t syncedGeneration_ = ~std::uint64_t{0};
};

}  // namespace app
