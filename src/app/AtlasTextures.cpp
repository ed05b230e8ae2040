#include "app/AtlasTextures.h"

#include <future>
#include <vector>

#include "engine/io/Log.h"

namespace app {
namespace {

// A browser build without threads decodes each picture when its texture is made.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr std::launch DecodeLaunch = std::launch::deferred;
#else
constexpr std::launch DecodeLaunch = std::launch::async;
#endif

}  // namespace

void AtlasTextures::Sync(const engine::Sprites& sprites) {
    if (sprites.RequiredGeneration() == syncedGeneration_ && waiting_.empty()) return;
    syncedGeneration_ = sprites.RequiredGeneration();
    std::vector<std::string> released;
    for (const auto& [name, texture] : textures_)
        if (!sprites.IsRequired(name)) released.push_back(name);
    for (const auto& name : waiting_)
        if (!sprites.IsRequired(name)) released.push_back(name);
    for (const auto& name : released) Unload(name);
    LoadRequired(sprites);
}

void AtlasTextures::LoadRequired(const engine::Sprites& sprites) {
    // Decoding the pictures is most of the start-up time; it runs on worker threads, one per
    // atlas, while textures are made here, on the renderer's thread.
    std::vector<std::pair<const engine::AtlasInfo*, std::future<SDL_Surface*>>> decoding;
    for (const auto& name : sprites.RequiredAtlases()) {
        const auto* atlas = sprites.FindAtlas(name);
        if (!atlas || Find(name) || failed_.contains(name)) continue;
        if (pictureCheck_ && !pictureCheck_(*atlas)) {
            waiting_.insert(name);
            continue;
        }
        waiting_.erase(name);
        decoding.emplace_back(atlas, std::async(DecodeLaunch, [path = atlas->image.string()] {
                                  return IMG_Load(path.c_str());
                              }));
    }
    for (auto& [atlas, surface] : decoding) AddTexture(*atlas, SurfacePtr{surface.get()});
}

SDL_Texture* AtlasTextures::Find(std::string_view atlas) const {
    const auto it = textures_.find(atlas);
    return it == textures_.end() ? nullptr : it->second.get();
}

SDL_Texture* AtlasTextures::Load(const engine::AtlasInfo& atlas) {
    if (auto* loaded = Find(atlas.name)) return loaded;
    if (failed_.contains(atlas.name)) return nullptr;
    return AddTexture(atlas, SurfacePtr{IMG_Load(atlas.image.string().c_str())});
}

SDL_Texture* AtlasTextures::AddTexture(const engine::AtlasInfo& atlas, SurfacePtr surface) {
    TexturePtr texture{surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr};
    if (!texture) {
        engine::Log::Error("atlas \"" + atlas.name + "\": cannot load " + atlas.image.string() + ": " +
                           (surface ? SDL_GetError() : IMG_GetError()));
        failed_.insert(atlas.name);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Pictures are drawn smaller or larger than baked; filtered, their curves stay smooth in an
    // offscreen frame as in a window, whatever hint the front end set.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return textures_.emplace(atlas.name, std::move(texture)).first->second.get();
}

void AtlasTextures::Unload(std::string_view atlas) {
    if (const auto it = textures_.find(atlas); it != textures_.end()) textures_.erase(it);
    if (const auto it = failed_.find(atlas); it != failed_.end()) failed_.erase(it);
    if (const auto it = waiting_.find(atlas); it != waiting_.end()) waiting_.erase(it);
}

}  // namespace app
