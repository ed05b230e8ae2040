#pragma once
// What the parts of the bake share: where the sources are, where the output goes, and the shape
// of one unit of work (one atlas, or the sounds) that the baker runs on a worker thread.
#include "Atlas.h"
#include "Fonts.h"
#include "Surface.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct BakeSources {
    std::filesystem::path out;                                 // <build>/assets
    std::filesystem::path art;                                 // tools/bake/art
    std::filesystem::path decks = "/usr/share/carddecks";     // the SVG card decks
    FontFiles fonts;
    [[nodiscard]] std::filesystem::path AtlasFolder() const { return out / "atlas"; }
    [[nodiscard]] std::filesystem::path SoundFolder() const { return out / "Sound"; }
};

// A small picture a job hands on for the theme thumbnails atlas, which is baked last.
struct Thumbnail {
    std::string name;
    Surface picture;
};

struct JobResult {
    std::string atlas;      // empty for a job that writes no atlas
    nlohmann::json entry;   // the atlas's index entry
    std::vector<Thumbnail> thumbnails;
};

struct BakeJob {
    std::string name;                // for messages, and --job on the command line
    std::vector<std::string> files;  // what it writes, relative to BakeSources::out, for the build
    std::function<JobResult(const BakeSources&)> run;
};

// A job that writes the one atlas of that name.
[[nodiscard]] BakeJob AtlasJob(const std::string& atlas, std::function<JobResult(const BakeSources&)> run);
// Writes the atlas and wraps its entry.
[[nodiscard]] JobResult Finish(const Atlas& atlas, const BakeSources& sources, std::vector<Thumbnail> thumbnails = {});
