// One frame of the real game scene at the moments that move the most: while the deal is dealt,
// while the auto-collect flies the cards to the foundations, and during the win celebration.
// The whole game runs headless on the manual clock, 60 frames a second, from the home page's Play
// to the end of the celebration of a deal the solver wins, played through real touches.
//
//   BM_GameFrame/<phase>          game work a frame: input, updates, tweens, timers, the paint
//                                 list; drawing excluded (the null renderer)
//   BM_GameFrameDrawn/<phase>     the same run drawn through SDL's software renderer into an
//                                 offscreen 1080 x 1920 picture: game work and drawing a frame
//                                 apart (game_us, draw_us), and their sum as the time
// Each reports the mean over the phase's frames, the slowest frame and the number of frames, in
// CPU time of the game's thread.
#include <time.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <chrono>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/GameParts.h"
#include "app/HeadlessDriver.h"
#include "app/SdlLibraries.h"
#include "app/SdlRenderer.h"
#include "app/Screenshot.h"
#include "board/CardBoard.h"
#include "data/CardDatabase.h"
#include "data/DataManager.h"
#include "deal/Configs.h"
#include "engine/FrameStep.h"
#include "engine/core/Scene.h"
#include "engine/io/Clock.h"
#include "engine/io/Log.h"
#include "engine/io/Storage.h"
#include "engine/io/TempFolder.h"
#include "scenes/GameAutoplay.h"
#include "scenes/GameDriver.h"
#include "scenes/GameScene.h"
#include "scenes/TableScene.h"
#include "table/WinEffectManager.h"

namespace {

// The main thread's own CPU time: on a busy machine a frame's wall time counts the waits for a
// core too, which say nothing about the frame.
struct Clock {
    using time_point = std::chrono::nanoseconds;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    }
};

enum class Phase { Deal, Collect, Celebration };
const std::map<Phase, const char*> PhaseNames{
    {Phase::Deal, "deal"}, {Phase::Collect, "autocollect"}, {Phase::Celebration, "celebration"}};

struct FrameCost {
    double gameUs = 0, drawUs = 0;
};
using PhaseCosts = std::map<Phase, std::vector<FrameCost>>;

// What the frame that is being drawn shows, or nothing between the phases. A returning player's
// first deal is dealt at start-up, behind the home page, until the table first comes to rest.
class PhaseWatch {
public:
    std::optional<Phase> Now() {
        const Table* table = Table::Find();
        const auto* board = table ? table->gameObject()->GetComponent<CardBoard>() : nullptr;
        if (!board) return std::nullopt;
        const auto* celebration = engine::Scene::Get().FindObjectOfType<WinEffectManager>(true);
        if (celebration && celebration->IsPlaying()) {
            celebrated_ = true;
            return Phase::Celebration;
        }
        if (board->IsDealOver()) return celebrated_ ? std::nullopt : std::optional(Phase::Collect);
        if (dealing_ && board->AtRest()) dealing_ = false;
        return dealing_ ? std::optional(Phase::Deal) : std::nullopt;
    }

private:
    bool dealing_ = true, celebrated_ = false;
};

// Stands between the frame step and the real renderer: it tells the phase of each frame and
// measures the time the drawing calls take, both of which the frame's game work leaves out.
// Frames between the phases (the moves of the deal) are not drawn, so the run stays short.
class FrameTimer final : public engine::Renderer {
public:
    FrameTimer(engine::Renderer& target, PhaseCosts& costs) : target_(target), costs_(costs) {}

    void BeginFrame(engine::Vec2 canvasSize) override {
        beginAt_ = Clock::now();
        phase_ = watch.Now();
        classifyUs_ = Micros(beginAt_, Clock::now());
        drawing_ = phase_ || warmUp;
        if (drawing_) target_.BeginFrame(canvasSize);
    }
    void DrawImage(const engine::ImageDraw& image) override {
        if (drawing_) target_.DrawImage(image);
    }
    void DrawText(const engine::TextDraw& text) override {
        if (drawing_) target_.DrawText(text);
    }
    void EndFrame() override {
        if (drawing_) target_.EndFrame();
        endAt_ = Clock::now();
    }

    // One frame step, timed; a phase's frame keeps its costs.
    void Step(float dt) {
        const auto start = Clock::now();
        engine::Step(dt);
        const double frameUs = Micros(start, Clock::now());
        if (!phase_ || warmUp) return;
        const double paintUs = Micros(beginAt_, endAt_);
        costs_[*phase_].push_back({frameUs - paintUs, paintUs - classifyUs_});
    }
    // Timed frames for that long, at the driver's rate.
    void Advance(float seconds) {
        const auto frames = std::lround(seconds * app::HeadlessDriver::FramesPerSecond);
        for (long i = 0; i < frames; ++i) Step(1.0f / app::HeadlessDriver::FramesPerSecond);
    }

    PhaseWatch watch;
    // Draws the frames between the phases too, so the table's pictures load untimed.
    bool warmUp = false;

private:
    static double Micros(Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::micro>(to - from).count();
    }
    engine::Renderer& target_;
    PhaseCosts& costs_;
    std::optional<Phase> phase_;
    bool drawing_ = false;
    Clock::time_point beginAt_, endAt_;
    double classifyUs_ = 0;
};

void ResetGameWorld() {
    engine::ResetEngine();
    DataManager::Reset();
    CardDatabase::Reset();
    Configs::Reset();
}

// The first configured deal, which the solver wins; a returning player past the tutorial.
GameDriverOptions ReturningPlayer() {
    GameDriverOptions options;
    options.sets = {"game.Stage=5", "game.Tutorial=true"};
    options.deal = "rucBWpCiLRJHeysQKSGIPDmnzVFEkgaNlfOwAdhZtobYUTxjqvXM";
    options.now = engine::MakeTicks(2026, 12, 23, 9);
    return options;
}

// Plays the deal from the home page to the end of its celebration, drawing the phases through
// `target`; an error message when the game did not get there.
std::string PlayOnce(engine::Renderer& target, PhaseCosts& costs) {
    engine::TempFolder saves("bench-game-frame");
    ResetGameWorld();
    engine::Log::SetQuiet(true);
    engine::Storage::SetFolder(saves.path());
    std::ostringstream out;
    app::HeadlessDriver driver(out);
    app::RegisterGameOnDriver(driver);
    if (const auto error = StartGameScene(ReturningPlayer())) return *error;
    FrameTimer timer(target, costs);
    engine::SetRenderer(&timer);
    std::string failed;
    try {
        // The home page's pictures load in the first frame, before the deal's cards move.
        timer.warmUp = true;
        timer.Step(0);
        timer.warmUp = false;
        timer.Advance(3);
        if (!driver.RunLine("press Play", 1)) throw std::invalid_argument("press Play failed: " + out.str());
        timer.Advance(1);
        TableGestures gestures;
        gestures.tap = [&driver](engine::Vec2 point) { driver.Tap(point); };
        gestures.drag = [&driver](engine::Vec2 from, engine::Vec2 to, int steps) { driver.Drag(from, to, steps); };
        if (!Autoplay({gestures, [&timer](float seconds) { timer.Advance(seconds); }}).won)
            throw std::invalid_argument("autoplay did not win the deal");
        timer.Advance(10);
    } catch (const std::exception& error) {
        failed = error.what();
    }
    engine::SetRenderer(nullptr);
    GameScene::OnQuit();
    ResetGameWorld();
    engine::Storage::ResetFolder();
    engine::Log::SetQuiet(false);
    return failed;
}

void Report(benchmark::State& state, const std::vector<FrameCost>& frames, bool drawn) {
    if (frames.empty()) {
        state.SkipWithError("the phase showed no frame");
        return;
    }
    const auto sum = [&](auto field) {
        return std::accumulate(frames.begin(), frames.end(), 0.0, [&](double s, const FrameCost& f) { return s + field(f); });
    };
    const double n = static_cast<double>(frames.size());
    const double game = sum([](const FrameCost& f) { return f.gameUs; }) / n;
    const double draw = sum([](const FrameCost& f) { return f.drawUs; }) / n;
    double slowest = 0;
    for (const FrameCost& f : frames) slowest = std::max(slowest, f.gameUs + (drawn ? f.drawUs : 0));
    for (auto _ : state) state.SetIterationTime((game + (drawn ? draw : 0)) / 1e6);
    state.counters["frames"] = n;
    state.counters["game_us"] = game;
    if (drawn) state.counters["draw_us"] = draw;
    state.counters["slowest_us"] = slowest;
}

void BM_GameFrame(benchmark::State& state, Phase phase) {
    static PhaseCosts costs;
    static const std::string error = [] {
        engine::NullRenderer none;
        return PlayOnce(none, costs);
    }();
    if (!error.empty()) return state.SkipWithError(error.c_str());
    Report(state, costs[phase], false);
}

void BM_GameFrameDrawn(benchmark::State& state, Phase phase) {
    static PhaseCosts costs;
    static const std::string error = [] {
        try {
            app::SdlLibraries libraries({});
            app::OffscreenTarget target(1080, 1920);
            app::SdlRenderer renderer(target.renderer());
            return PlayOnce(renderer, costs);
        } catch (const std::exception& failure) {
            return std::string(failure.what());
        }
    }();
    if (!error.empty()) return state.SkipWithError(error.c_str());
    Report(state, costs[phase], true);
}

void RegisterPhases() {
    for (const auto& [phase, name] : PhaseNames) {
        benchmark::RegisterBenchmark((std::string("BM_GameFrame/") + name).c_str(), BM_GameFrame, phase)
            ->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_GameFrameDrawn/") + name).c_str(), BM_GameFrameDrawn, phase)
            ->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterPhases();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
