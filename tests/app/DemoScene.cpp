/*
 * Prepares the world the front-end tests run in: it clears the engine's shared state around a
 * test, puts coloured boxes at canvas rectangles, and writes a small PNG atlas with its JSON index
 * to a temporary folder. AddBox lays its object out through Place, so a child's rectangle counts
 * from its parent's top left corner. FreshEngine and DemoAtlas both act on process-wide state, and
 * building a FreshEngine resets the sprites, so a test has to declare it before the atlas.
 */
#include "DemoScene.h"

#include <fstream>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "engine/FrameStep.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/BakedAssets.h"
#include "engine/io/Sprites.h"

namespace apptest {

app::SdlParts OffscreenVideo() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    return {.video = true};
}


FreshEngine::FreshEngine() {
    engine::ResetEngine();
    engine::Sprites::Reset();
}

// Unlike the constructor, this also puts the baked-assets folder back, so a folder set during the
// test does not carry over into the next one.
FreshEngine::~FreshEngine() {
    engine::ResetEngine();
    engine::Sprites::Reset();
    engine::BakedAssets::ResetFolder();
}

void Place(engine::GameObject& object, const engine::Rect& rect, engine::Vec2 pivot) {
    auto* transform = object.transform();
    transform->SetAnchors({0, 1}, {0, 1});
    transform->SetPivot(pivot);
    transform->SetSizeDelta({rect.width, rect.height});
    // Both anchors sit on the parent's top left corner, so the size delta is the whole size and y
    // turns negative going down. For {100, 100, 400, 300}, pivot {0, 1} gives (100, -100) and
    // pivot {0.5, 0.5} gives (300, -250).
    transform->SetAnchoredPosition({rect.x + pivot.x * rect.width, -(rect.y + (1 - pivot.y) * rect.height)});
}

engine::GameObject* AddLayer(const std::string& name) {
    engine::GameObject* layer = engine::Scene::Get().Create(name);
    layer->transform()->StretchToParent();
    return layer;
}

engine::Image& AddBox(const std::string& name, const engine::Rect& rect, engine::Color color,
                      engine::GameObject* parent) {
    engine::GameObject* object = parent ? parent->AddChild(name) : engine::Scene::Get().Create(name);
    Place(*object, rect);
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    return *image;
}

std::vector<std::string> PointerRecorder::Kinds() const {
    std::vector<std::string> kinds;
    for (const auto& record : records) kinds.push_back(record.kind);
    return kinds;
}

namespace {

void FillPixels(SDL_Surface& surface, SDL_Rect rect, SDL_Color color) {
    SDL_FillRect(&surface, &rect, SDL_MapRGBA(surface.format, color.r, color.g, color.b, color.a));
}

}  // namespace

DemoAtlas::DemoAtlas() : folder_("app-atlas") {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(SDL_GetError());
    FillPixels(*surface, {0, 0, 8, 8}, {0, 0, 255, 255});
    FillPixels(*surface, {8, 0, 8, 8}, {255, 255, 0, 255});
    FillPixels(*surface, {0, 8, 8, 8}, {255, 0, 255, 255});
    FillPixels(*surface, {8, 8, 8, 8}, {0, 255, 255, 255});
    FillPixels(*surface, {16, 0, 16, 16}, {0, 255, 0, 255});
    const auto atlasFolder = folder_.path() / "atlas";
    std::filesystem::create_directories(atlasFolder);
    // The result is kept rather than tested at once, so that the surface is freed whether or not
    // the save worked.
    const int saved = IMG_SavePNG(surface, (atlasFolder / "demo.png").string().c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) throw std::runtime_error(IMG_GetError());

    const nlohmann::json index = {{"atlases",
                                   {{"demo",
                                     {{"image", "demo.png"},
                                      {"width", 32},
                                      {"height", 16},
                                      {"sprites",
                                       {{"quad", {{"x", 0}, {"y", 0}, {"w", 16}, {"h", 16}}},
                                        {"green", {{"x", 16}, {"y", 0}, {"w", 16}, {"h", 16}}}}}}}}}};
    // The stream is a temporary that closes at the end of this statement, so the index is fully on
    // disk before Load reads it.
    std::ofstream(atlasFolder / "index.json") << index.dump();
    engine::BakedAssets::SetFolder(folder_.path());
    engine::Sprites::Get().Load(atlasFolder / "index.json");
    engine::Sprites::Get().Require("demo");
}

DemoAtlas::~DemoAtlas() {
    engine::Sprites::Reset();
    engine::BakedAssets::ResetFolder();
}

}  // namespace apptest
