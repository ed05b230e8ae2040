// web-icon ATLAS_FOLDER SPRITE SIZE OUT.png: a square icon of SIZE pixels showing one sprite of the
// baked atlases (a card face) upright in the middle of the table's green, for the web app's
// manifest. The sprite keeps its shape and fills 80 % of the icon's height, so the icon survives
// the round mask a phone's home screen puts on it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

int Fail(const std::string& message) {
    std::cerr << "web-icon: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return Fail("usage: web-icon ATLAS_FOLDER SPRITE SIZE OUT.png");
    const std::string folder = argv[1], sprite = argv[2], out = argv[4];
    const int size = std::atoi(argv[3]);
    if (size < 16 || size > 4096) return Fail("the size must be 16 to 4096 pixels");
    std::ifstream indexFile(folder + "/index.json");
    const auto index = nlohmann::json::parse(indexFile, nullptr, false);
    if (index.is_discarded()) return Fail("cannot read " + folder + "/index.json");
    for (const auto& [name, atlas] : index.at("atlases").items()) {
        if (!atlas.at("sprites").contains(sprite)) continue;
        const auto& place = atlas["sprites"][sprite];
        Surface picture(IMG_Load((folder + "/" + atlas.at("image").get<std::string>()).c_str()));
        if (!picture) return Fail("cannot read the atlas " + name + ": " + IMG_GetError());
        Surface icon(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(icon.get(), nullptr, SDL_MapRGBA(icon->format, 13, 92, 56, 255));
        SDL_Rect from{place.at("x"), place.at("y"), place.at("w"), place.at("h")};
        const int height = size * 8 / 10;
        const int width = height * from.w / from.h;
        SDL_Rect to{(size - width) / 2, (size - height) / 2, width, height};
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
        if (SDL_BlitScaled(picture.get(), &from, icon.get(), &to) != 0) return Fail(SDL_GetError());
        if (IMG_SavePNG(icon.get(), out.c_str()) != 0) return Fail("cannot write " + out + ": " + IMG_GetError());
        return 0;
    }
    return Fail("no sprite " + sprite + " in " + folder + "/index.json");
}
