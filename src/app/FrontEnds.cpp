/*
 * Turns the command line into one of three runs: a headless script, the gallery window or the game
 * window. RunProgram parses, applies the shared settings and then picks the run. Both windows go
 * through RunInWindow, which owns SDL, sound, window and loop, and gets what differs between them
 * as a WindowLoop built once the window exists. The engine holds plain pointers to the current
 * renderer, so each run sets its own before the scene is built.
 */
#include "app/FrontEnds.h"

#include <exception>
#include <fstream>
#include <memory>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "app/DesktopWindow.h"
#include "app/FramePacer.h"
#include "app/FrontEndHooks.h"
#include "app/Gallery.h"
#include "app/HeadlessDriver.h"
#include "app/MixerSoundBackend.h"
#include "app/SceneScreenshot.h"
#include "app/Screenshot.h"
#include "app/SdlLibraries.h"
#include "engine/FrameStep.h"
#include "engine/core/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteCheckRenderer.h"
#include "engine/io/Clock.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/io/Sound.h"
#include "engine/io/Sprites.h"
#include "engine/io/Storage.h"
#include "platform/ShowFPS.h"

namespace app {

// The game adds its options before Parse, so they are accepted and listed in the usage. A bad
// option wins over the help option: the error is printed and 2 returned before help is looked at.
int RunProgram(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err,
               const ProgramParts& parts) {
    AppOptions options;
    CommandLine commandLine;
    AddAppOptions(commandLine, options);
    if (parts.addOptions) parts.addOptions(commandLine);
    auto error = commandLine.Parse(args);
    if (!error) error = CheckAppOptions(options);
    if (error) {
        err << "solitaire: " << *error << "\n" << commandLine.Usage("solitaire");
        return 2;
    }
    if (options.help) {
        out << commandLine.Usage("solitaire");
        return 0;
    }
    // Must come before any front end starts, because building the game may already draw random
    // numbers or read from the storage folder.
    ApplyCommonOptions(options);
    if (options.mode == AppOptions::Mode::Headless) return RunHeadless(options, in, out, err, parts.prepareDriver);
    // The gallery also stands in when a game window is wanted but no buildGame was given.
    if (options.mode == AppOptions::Mode::Gallery || !parts.buildGame) return RunGallery(options, err);
    return RunGameWindow(options, parts.buildGame, err);
}

void ApplyCommonOptions(const AppOptions& options) {
    // A given seed makes the random numbers repeatable from run to run; without one each run
    // starts differently.
    if (options.seed)
        engine::Random::InitState(*options.seed);
    else
        engine::Random::Randomize();
    if (options.saveDir) engine::Storage::SetFolder(*options.saveDir);
    engine::Log::SetQuiet(options.quiet);
}

int RunHeadless(const AppOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
                const std::function<void(HeadlessDriver&)>& prepare) {
    // Declared out here because driver.Run reads from it long after the block that opens it; it
    // stays closed when the script comes from `in`.
    std::ifstream file;
    if (options.script) {
        file.open(*options.script);
        if (!file) {
            err << "solitaire: cannot read the script " << options.script->string() << "\n";
            return 2;
        }
    }
    // Clock, renderer and sound are set before prepare, which may build the scene on them.
    engine::Clock::Get().SetMode(engine::Clock::Mode::Manual);
    // No window, but every picture a frame would miss is still logged.
    engine::SpriteCheckRenderer check;
    engine::SetRenderer(&check);
    engine::SetSoundBackend(nullptr);

    HeadlessDriver driver(out);
    try {
        if (prepare) prepare(driver);
    } catch (const std::exception& error) {
        // The game cannot start (a broken table, a --set it cannot apply): say why and stop.
        err << "solitaire: " << error.what() << "\n";
        return 1;
    }
    int failures = driver.Run(options.script ? static_cast<std::istream&>(file) : in);
    engine::SetRenderer(nullptr);
    if (options.screenshot) {
        // Taken after the script, so it shows the state the script left. A failure is printed as a
        // JSON line on `out` and counted with the failed lines, which makes the exit code 1.
        if (const auto error = SaveSceneScreenshot(*options.screenshot)) {
            driver.Print({{"error", *error}});
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

namespace {

// The window's own sound back end lives as long as the window; the silent one comes back after.
struct WindowSound {
    WindowSound() {
        // When the mixer cannot be opened, the back end in place stays and the window runs on.
        if (auto mixer = MixerSoundBackend::Open()) engine::SetSoundBackend(std::move(mixer));
    }
    ~WindowSound() { engine::SetSoundBackend(nullptr); }
};

// What one window front end does each frame (true when it drew something to present), how it
// draws its last frame again for a screenshot (the presented frame may be gone from the back
// buffer), and how long it may sleep after a frame that drew nothing (none: never).
struct WindowLoop {
    std::function<bool(float dt)> frame;
    std::function<void()> redraw;
    std::function<void(const SDL_Event&)> otherEvents;
    // Seconds until the next work, asked only after a frame that drew nothing.
    std::function<double()> idleFor;
};

// The shared life of a window: set up, loop until it is closed, then the optional screenshot.
// Exceptions from the setup, from begin and from the frames all end here as a line on `err` and
// exit code 1.
int RunInWindow(const AppOptions& options, const std::string& title, std::ostream& err,
                const std::function<WindowLoop(DesktopWindow&)>& begin) {
    try {
        // The order of these locals matters, since they are destroyed in reverse: the loop, whose
        // functions refer to the window, goes first, then the window, then the sound, and SDL
        // itself last.
        SdlLibraries libraries({.video = true, .audio = true});
        engine::Clock::Get().SetMode(engine::Clock::Mode::Real);
        WindowSound sound;
        DesktopWindow window({.title = title});
        const WindowLoop loop = begin(window);
        FramePacer pacer;
        double idleFor = 0;
        while (true) {
            const float dt = pacer.NextFrame(engine::Clock::Get().targetFrameRate, idleFor);
            // Events come before the frame, so input acts in the same frame, and no frame runs
            // once the window is closed.
            if (!window.PumpEvents(loop.otherEvents)) break;
            const bool drawn = loop.frame(dt);
            if (drawn) window.Present();
            // After a drawn frame the wait is 0, which keeps the normal frame rate; only a frame
            // that drew nothing lets the pacer sleep longer.
            idleFor = drawn || !loop.idleFor ? 0 : loop.idleFor();
        }
        if (options.screenshot) {
            loop.redraw();
            // Unlike in the headless run, a failed save is only reported and the exit code stays
            // 0.
            if (const auto error = SavePng(window.renderer().sdl(), *options.screenshot)) err << *error << "\n";
        }
        return 0;
    } catch (const std::exception& error) {
        err << "solitaire: " << error.what() << "\n";
        return 1;
    }
}

// Ends the window through the event queue, so the loop leaves at its usual place in PumpEvents.
// SDL copies the event, so a local one will do.
void PushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace

int RunGallery(const AppOptions& options, std::ostream& err) {
    return RunInWindow(options, "Solitaire: baked art", err, [](DesktopWindow& window) {
        // Shared because std::function copies what it holds, and drawing and event handling must
        // see the same current page.
        auto gallery = std::make_shared<Gallery>(engine::Sprites::Get().AtlasNames());
        // Nothing in the gallery needs the back control but leaving.
        Hooks().onBack = PushQuit;
        const auto draw = [gallery, &window] { gallery->Draw(window.renderer(), engine::Scene::Get().canvasSize()); };
        // Returning true each time means every frame is presented and the gallery never sleeps
        // past a frame.
        return WindowLoop{[draw](float) {
                              draw();
                              return true;
                          },
                          draw, [gallery](const SDL_Event& event) { gallery->HandleEvent(event); }, {}};
    });
}

namespace {

// Above every page and the loading page.
constexpr int FpsSortingOrder = 5000;

// Looks up "Canvas" in the scene to hang the readout under it, so it has to run after buildGame.
void AddFpsReadout() {
    engine::GameObject* object = engine::Scene::Get().Create("ShowFPS", engine::Scene::Get().Find("Canvas"));
    object->transform()->StretchToParent();
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = FpsSortingOrder;
    object->AddComponent<ShowFPS>();
}

}  // namespace

int RunGameWindow(const AppOptions& options, const std::function<void()>& buildGame, std::ostream& err) {
    const int code = RunInWindow(options, "Solitaire", err, [&buildGame, &options](DesktopWindow& window) {
        // The engine draws through frames(), which passes on only changed pictures; the loop
        // presents only when drawn() says so. The redraw for the screenshot goes straight to
        // renderer(), because an unchanged picture would be held back by frames().
        engine::SetRenderer(&window.frames());
        if (buildGame) buildGame();
        if (options.showFps) AddFpsReadout();
        return WindowLoop{[&window](float dt) {
                              engine::Step(dt);
                              return window.frames().drawn();
                          },
                          [&window] { engine::Scene::Get().Draw(window.renderer()); }, {}, engine::SecondsToNextWork};
    });
    // The window that owned frames() is already gone, also after a failure that RunInWindow
    // caught, so the engine must drop its pointer before anything draws again.
    engine::SetRenderer(nullptr);
    return code;
}

}  // namespace app
