// bake: draws the game's card faces, backs, desks, thumbnails and UI pictures into PNG atlases
// and synthesises its sounds, writing them under the folder given by --out.
#include "Baker.h"
#include "Parts.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <string_view>
#include <thread>

namespace {

// Turns the command line into one of three runs: printing the job list, baking everything, or
// baking one named job that hands on through a parts folder. main has Parse fill an Options, which
// the later steps read, and picks the run from it. The depfile comes last, once the baking call
// has returned without throwing, and DepfileTarget chooses the file it is written for. A mistake
// on the command line ends with code 2, a failure while baking with code 1.
constexpr const char* Usage =
    "usage: bake --out DIR [--job NAME --parts DIR] [--decks DIR] [--depfile FILE] [--threads N]\n"
    "       bake --list\n"
    "  --out DIR       where atlas/ and Sound/ are written\n"
    "  --job NAME      bake only this job (the index job last), handing on through --parts\n"
    "  --parts DIR     where jobs leave what the index job gathers\n"
    "  --decks DIR     the SVG card decks folder (default /usr/share/carddecks)\n"
    "  --depfile FILE  also write the files the bake reads, for the build\n"
    "  --threads N     worker threads (default: the number of cores)\n"
    "  --list          print each job and the files it writes, then stop\n";

struct Options {
    BakeSources sources;
    std::filesystem::path depfile;
    std::string job;
    std::filesystem::path parts;
    bool list = false;
    // hardware_concurrency may return 0 when the core count is unknown; the max keeps at least one
    // worker.
    int threads = int(std::max(1u, std::thread::hardware_concurrency()));
};

// Takes the whole text or nothing: "8x" fails because parsing stops before the end, "0" and "-2"
// fail the test for a positive value, and a number too big for int comes back as an error in ec.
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
        if (arg == "--list") {
            options.list = true;
            continue;
        }
        // From here on an option takes the next word as its value, so --list has to be handled
        // above.
        if (i + 1 >= argc)
            return "missing value after " + std::string(arg);
        const std::string_view value = argv[++i];
        if (arg == "--out")
            options.sources.out = value;
        else if (arg == "--decks")
            options.sources.decks = value;
        else if (arg == "--depfile")
            options.depfile = value;
        else if (arg == "--job")
            options.job = value;
        else if (arg == "--parts")
            options.parts = value;
        else if (arg == "--threads") {
            if (!ParseInt(value, options.threads))
                return "--threads needs a positive whole number, not \"" + std::string(value) + "\"";
        } else
            return "unknown option \"" + std::string(arg) + "\"";
    }
    // Listing writes no files, so it is let through before the checks on --out, --job and --parts.
    if (options.list)
        return {};
    if (options.sources.out.empty())
        return "--out is required";
    // True when exactly one of the two is empty; both empty means the whole bake, both given a
    // single job.
    if (options.job.empty() != options.parts.empty())
        return "--job and --parts go together";
    return {};
}

// The file the build names the step by: the index for the whole bake and the index job, else the job's part.
std::filesystem::path DepfileTarget(const Options& options)
{
    if (options.job.empty() || options.job == IndexJob)
        return options.sources.AtlasFolder() / "index.json";
    return PartFile(options.parts, options.job);
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (const std::string error = Parse(argc, argv, options); !error.empty()) {
        std::fprintf(stderr, "bake: %s\n%s", error.c_str(), Usage);
        return 2;
    }
    if (options.list) {
        std::fputs(JobList().c_str(), stdout);
        return 0;
    }
    try {
        if (options.job.empty())
            RunBake(options.sources, options.threads);
        else
            RunJob(options.sources, options.job, options.parts);
        if (!options.depfile.empty())
            WriteDepfile(options.depfile, DepfileTarget(options), BakeInputs(options.sources));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bake: %s\n", e.what());
        return 1;
    }
    return 0;
}
