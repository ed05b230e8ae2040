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
//   BM_GameProcessHomePage   the game itself in its window (offscreen video): its peak resident
//                            memory (VmHWM) once the home page is up, and the share of a core it
//                            takes while the home page stands still. /software draws through
//                            SDL's software renderer, as a phone's shared graphics memory holds
//                            the textures in the process; /opengl through SDL's default, here
//                            OpenGL on the machine's software rasteriser, whose own code and
//                            buffers count too
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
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

// Starts the program with stdin from /dev/null (and its output dropped when `quiet`), with
// `env` in front of this process's environment; 0 when it could not start.
pid_t StartProgram(std::vector<std::string> args, std::vector<std::string> env = {}, bool quiet = false) {
    args.insert(args.begin(), Program);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& entry : env) envp.push_back(entry.data());
    for (char** entry = environ; *entry; ++entry) envp.push_back(*entry);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, Program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

bool ExitedWell(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the program and waits for it; false when it could not start or did not exit with 0.
bool RunProgram(std::vector<std::string> args) {
    const pid_t pid = StartProgram(std::move(args));
    return pid != 0 && ExitedWell(pid);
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

// A memory figure of /proc/<process>/status ("VmRSS", "VmHWM") in megabytes.
double StatusMegabytes(const std::string& process, const std::string& field) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

double ResidentMegabytes() { return StatusMegabytes("self", "VmRSS"); }

// Seconds of CPU the process has used so far, all its threads together.
double CpuSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(file, stat);
    // The fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::vector<std::string> values;
    for (std::string value; fields >> value;) values.push_back(value);
    if (values.size() < 13) return 0;
    // utime and stime are the 14th and 15th fields of the line, the 12th and 13th after the name.
    return static_cast<double>(std::stoll(values[11]) + std::stoll(values[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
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

// How long the home page is given to come up, and how long it is then watched standing still.
constexpr auto StartUp = std::chrono::seconds(4);
constexpr auto Still = std::chrono::seconds(5);

void BM_GameProcessHomePage(benchmark::State& state, const char* renderDriver) {
    for (auto _ : state) {
        engine::TempFolder saves("bench-app-home");
        std::vector<std::string> env{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
        if (std::string_view(renderDriver) == "software") {
            env.push_back("SDL_RENDER_DRIVER=software");
            // Otherwise the window's own surface goes through an OpenGL texture all the same.
            env.push_back("SDL_FRAMEBUFFER_ACCELERATION=0");
        }
        const pid_t pid = StartProgram({"--save-dir", saves.path().string()}, env, true);
        if (pid == 0) return state.SkipWithError("the game did not start");
        std::this_thread::sleep_for(StartUp);
        const double cpuBefore = CpuSeconds(pid);
        const auto watchedFrom = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(Still);
        const double cpu = CpuSeconds(pid) - cpuBefore;
        const double watched = std::chrono::duration<double>(std::chrono::steady_clock::now() - watchedFrom).count();
        const double peak = StatusMegabytes(std::to_string(pid), "VmHWM");
        kill(pid, SIGINT);
        if (!ExitedWell(pid)) state.SkipWithError("the game did not close cleanly");
        state.counters["peak_rss_MB"] = peak;
        state.counters["idle_cpu_percent"] = 100 * cpu / watched;
    }
}
BENCHMARK_CAPTURE(BM_GameProcessHomePage, software, "software")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GameProcessHomePage, opengl, "default")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
