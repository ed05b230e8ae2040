// bake: draws the game's card faces, backs, desks, thumbnails and UI pictures into PNG atlases
// and synthesises its sounds, writing them under the folder given by --out.
#include "Baker.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <string_view>
#include <thread>

namespace {

constexpr const char* Usage =
    "usage: bake --out DIR [--decks DIR] [--depfile FILE] [--threads N]\n"
    "  --out DIR       where atlas/ and Sound/ are written\n"
    "  --decks DIR     the SVG card decks folder (default /usr/share/carddecks)\n"
    "  --depfile FILE  also write the files the bake reads, for the build\n"
    "  --threads N     worker threads (default: the number of cores)\n";

struct Options {
    BakeSources sources;
    std::filesystem::path depfile;
    int threads = int(std::max(1u, std::thread::hardware_concurrency()));
};

bool ParseInt(std::string_view text, int& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

// Returns an error message, empty when the command line is good.
std::string Parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc)
            return "missing value after " + std::string(arg);
        const std::string_view value = argv[++i];
        if (arg == "--out")
            options.sources.out = value;
        else if (arg == "--decks")
            options.sources.decks = value;
        else if (arg == "--depfile")
            options.depfile = value;
        else if (arg == "--threads") {
            if (!ParseInt(value, options.threads))
                return "--threads needs a positive whole number, not \"" + std::string(value) + "\"";
        } else
            return "unknown option \"" + std::string(arg) + "\"";
    }
    if (options.sources.out.empty())
        return "--out is required";
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (const std::string error = Parse(argc, argv, options); !error.empty()) {
        std::fprintf(stderr, "bake: %s\n%s", error.c_str(), Usage);
        return 2;
    }
    try {
        RunBake(options.sources, options.threads);
        if (!options.depfile.empty())
            WriteDepfile(options.depfile, options.sources.AtlasFolder() / "index.json", BakeInputs(options.sources));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bake: %s\n", e.what());
        return 1;
    }
    return 0;
}
