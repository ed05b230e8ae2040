// How fast the front end gets a first frame on screen and how much memory the default theme's
// atlases take. Drawing is offscreen (SDL's offscreen video driver, software rendering), so the
// numbers are those of a machine without a graphics card: an upper bound for a real window, whose
// atlases live on the graphics card.
//
//   BM_ProcessToFirstFrame   the program started as a process until its first frame is drawn and
//                            written (headless with --screenshot), exit included
//   BM_ProcessStartAndExit   the same process drawing nothing: what starting a process costs
//   BM_WindowToFirstFrame    in one process: SDL started, window opened, the default theme's
//                            atlases loaded and a table of cards drawn and presented
//   BM_DefaultThemeResident  resident memory (VmRSS) with the default theme's atlases loaded
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/DesktopWindow.h"
#include "app/SdlLibraries.h"
#include "engine/FrameStep.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/BakedAssets.h"
#include "engine/io/Sprites.h"
#include "engine/io/TempFolder.h"

extern char** environ;

namespace {

const std::string Program = std::string(SOLITAIRE_BINARY_DIR) + "/bin/solitaire";

// Runs the program with stdin from /dev/null and waits for it; false when it could not start or
// did not exit with 0.
bool RunProgram(std::vector<std::string> args) {
    args.insert(args.begin(), Program);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, Program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ProcessToFirstFrame(benchmark::State& state) {
    engine::TempFolder folder("bench-app");
    const std::string shot = (folder.path() / "first.png").string();
    for (auto _ : state)
        if (!RunProgram({"--headless", "--quiet", "--screenshot", shot})) state.SkipWithError("the program failed");
}
BENCHMARK(BM_ProcessToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessStartAndExit(benchmark::State& state) {
    for (auto _ : state)
        if (!RunProgram({"--headless", "--quiet"})) state.SkipWithError("the program failed");
}
BENCHMARK(BM_ProcessStartAndExit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The atlases a first table needs with the default theme: the first face set, the backs, the
// first desk and the common interface pictures.
const std::vector<std::string> DefaultThemeAtlases{"poker_1", "card_back", "desk_bg_1", "CommonUI"};

bool RequireDefaultTheme(benchmark::State& state) {
    auto& sprites = engine::Sprites::Get();
    for (const auto& atlas : DefaultThemeAtlases) {
        if (!sprites.FindAtlas(atlas)) {
            state.SkipWithError(
                ("atlas " + atlas + " is not baked in " + engine::BakedAssets::AtlasFolder().string()).c_str());
            return false;
        }
        sprites.Require(atlas);
    }
    return true;
}

// A desk and a column of cards, every one from a required atlas.
void BuildTable() {
    auto& scene = engine::Scene::Get();
    auto* desk = scene.Create("Desk")->AddComponent<engine::Image>();
    desk->sprite = "desk_bg_1/desk_bg_1";
    desk->transform()->StretchToParent();
    for (int i = 0; i < 13; ++i) {
        auto* card = scene.Create("Card")->AddComponent<engine::Image>();
        card->sprite = i % 2 ? "poker_1/CARD_Heart_10" : "card_back/card_back_1";
        card->transform()->SetSizeDelta({144, 200});
        card->transform()->SetAnchoredPosition(
            {-400.0f + 60 * static_cast<float>(i), 500.0f - 70 * static_cast<float>(i)});
    }
}

class OffscreenWindow {
public:
    OffscreenWindow() : libraries_(Parts()), window_({}) {}
    app::DesktopWindow& window() { return window_; }

private:
    static app::SdlParts Parts() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // The offscreen driver would otherwise pick OpenGL on a software rasteriser, whose own
        // start-up and memory say nothing about the game.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return {.video = true};
    }
    app::SdlLibraries libraries_;
    app::DesktopWindow window_;
};

void BM_WindowToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        engine::ResetEngine();
        engine::Sprites::Reset();
        if (!RequireDefaultTheme(state)) return;
        OffscreenWindow offscreen;
        BuildTable();
        engine::SetRenderer(&offscreen.window().renderer());
        engine::Step(0);
        offscreen.window().Present();
        engine::SetRenderer(nullptr);
    }
}
BENCHMARK(BM_WindowToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

void BM_DefaultThemeResident(benchmark::State& state) {
    engine::ResetEngine();
    engine::Sprites::Reset();
    if (!RequireDefaultTheme(state)) return;
    OffscreenWindow offscreen;
    BuildTable();
    const double before = ResidentMegabytes();
    // The first draw loads the required atlases.
    for (auto _ : state) engine::Scene::Get().Draw(offscreen.window().renderer());
    state.counters["rss_MB"] = ResidentMegabytes();
    state.counters["rss_before_draw_MB"] = before;
    state.counters["atlases"] = static_cast<double>(offscreen.window().renderer().atlases().loadedCount());
}
BENCHMARK(BM_DefaultThemeResident)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
