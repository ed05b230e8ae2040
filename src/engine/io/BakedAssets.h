#pragma once
// The folder of pictures and sounds baked at build time (nothing baked is committed).
//
// The folder is, in order: the one given to SetFolder; the SOLITAIRE_BAKED environment variable;
// `<executable folder>/../assets` (every program lands in <build>/bin, the baker writes
// <build>/assets).
//
// Layout written by the baker and read by Sprites and the sound back ends:
//   atlas/index.json   {"atlases": {"<atlas>": {"image": "<atlas>.png", "width": W, "height": H,
//                        "sprites": {"<sprite>": {"x": X, "y": Y, "w": W, "h": H}, ...}}, ...}}
//                      pixel rectangles, origin at the image's top-left corner, y down; "image"
//                      is relative to the atlas/ folder
//   atlas/<atlas>.png  the atlas picture
//   atlas/<atlas>.json the same entry as in the index for that one atlas (for tools)
//   Sound/<name>.wav   one sound per name, PCM WAV; the game names it "Sound/<name>"
#include <filesystem>
#include <string_view>

namespace engine {

class BakedAssets {
public:
    static void SetFolder(const std::filesystem::path& folder);
    // Forgets SetFolder, so the folder is found again from the environment.
    static void ResetFolder();
    [[nodiscard]] static std::filesystem::path Folder();

    [[nodiscard]] static std::filesystem::path AtlasFolder() { return Folder() / "atlas"; }
    [[nodiscard]] static std::filesystem::path AtlasIndex() { return AtlasFolder() / "index.json"; }
    // The file of a sound resource name such as "Sound/card_flip": `<folder>/Sound/card_flip.wav`.
    [[nodiscard]] static std::filesystem::path SoundFile(std::string_view resourceName);
};

}  // namespace engine
