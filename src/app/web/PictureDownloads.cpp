#include "app/web/PictureDownloads.h"

#include <emscripten.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// A download that failed (no network, the site gone) is asked for again after this long.
constexpr double RetryAfterMs = 5000;

struct Download {
    std::string path;
    std::optional<double> failedAt;  // none while on its way
};

// Every download asked for; its index is its number on the page's side.
std::vector<Download>& Downloads() {
    static std::vector<Download> downloads;
    return downloads;
}

}  // namespace

// clang-format off
// The path in the file system is absolute, the site's path the same, relative to the page. The
// file lands whole in one callback, so the game never reads half a picture.
EM_JS(void, solitaire_fetch_picture, (const char* file, int number), {
    const path = UTF8ToString(file);
    fetch(path.substring(1))
        .then((response) => {
            if (!response.ok) throw new Error('the site answered ' + response.status);
            return response.arrayBuffer();
        })
        .then((data) => FS.writeFile(path, new Uint8Array(data)))
        .catch((error) => {
            console.warn('the picture ' + path + ' could not be downloaded:', error.message);
            _solitaire_picture_failed(number);
        });
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void solitaire_picture_failed(int number) {
    auto& downloads = Downloads();
    if (number >= 0 && static_cast<std::size_t>(number) < downloads.size())
        downloads[static_cast<std::size_t>(number)].failedAt = emscripten_get_now();
}

namespace app::web {

bool PictureAtHand(const engine::AtlasInfo& atlas) {
    std::error_code error;
    if (std::filesystem::exists(atlas.image, error)) return true;
    auto& downloads = Downloads();
    const std::string path = atlas.image.string();
    std::size_t number = 0;
    while (number < downloads.size() && downloads[number].path != path) ++number;
    if (number == downloads.size()) {
        downloads.push_back({path, std::nullopt});
    } else {
        const auto failedAt = downloads[number].failedAt;
        if (!failedAt || emscripten_get_now() - *failedAt < RetryAfterMs) return false;
        downloads[number].failedAt.reset();
    }
    solitaire_fetch_picture(path.c_str(), static_cast<int>(number));
    return false;
}

}  // namespace app::web
