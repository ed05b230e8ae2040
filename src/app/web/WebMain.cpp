// The game in a phone's browser: the same game and window as on the desktop, driven by the
// page's requestAnimationFrame instead of a loop of our own, its records kept in IndexedDB, and
// the page's back control, visibility and closing passed on as the desktop passes its own.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/DesktopWindow.h"
#include "app/FrontEndHooks.h"
#include "app/FrontEnds.h"
#include "app/GameParts.h"
#include "app/MixerSoundBackend.h"
#include "app/SdlLibraries.h"
#include "app/web/BrowserClipboard.h"
#include "app/web/BrowserPage.h"
#include "app/web/LiveRegion.h"
#include "app/web/PhoneKeyboard.h"
#include "app/web/PictureDownloads.h"
#include "engine/FrameStep.h"
#include "engine/io/BakedAssets.h"
#include "engine/io/Clipboard.h"
#include "engine/io/Clock.h"
#include "engine/io/Sound.h"
#include "engine/io/Storage.h"
#include "platform/Announcer.h"

// Links in the helpers SDL2's browser audio needs (SdlAudioHelpers.js).
extern "C" void solitaire_link_audio_helpers();

namespace {

// Where the page's files are packed: the baked pictures and sounds, and the records' mount.
constexpr const char* BakedFolder = "/baked";
constexpr const char* RecordsFolder = "/records";
// A longer gap (a hidden tab, a debugger) counts as this much, so animations do not jump.
constexpr double LongestFrame = 0.25;
// A browser may end a page without a moment's notice (a crash, a phone short of memory): what
// the game keeps only in memory until its next save (a deal's clock, say) is saved this often, so
// a page ended at any moment loses at most these seconds.
constexpr double SaveInterval = 3;

struct Shell {
    app::ProgramParts parts = app::GameProgramParts();
    app::AppOptions options;
    std::optional<app::SdlLibraries> libraries;
    std::unique_ptr<app::DesktopWindow> window;
    double lastFrame = 0;
    double lastSave = 0;
    int frameRate = 0;
    bool drawn = false;
};

Shell& TheShell() {
    static Shell shell;
    return shell;
}

// The browser calls back once per display refresh; a game that asks for fewer frames a second
// gets every n-th refresh (the displays of phones refresh 60 times a second).
void FollowFrameRate(Shell& shell) {
    const int wanted = engine::Clock::Get().targetFrameRate;
    if (wanted == shell.frameRate) return;
    shell.frameRate = wanted;
    const int interval = wanted > 0 ? std::max(1, static_cast<int>(std::lround(60.0 / wanted))) : 1;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
}

void Frame() {
    Shell& shell = TheShell();
    shell.window->PumpEvents();
    app::web::FollowTextFieldFocus();
    const double now = emscripten_get_now() / 1000;
    const double dt = std::min(now - shell.lastFrame, LongestFrame);
    shell.lastFrame = now;
    engine::Step(static_cast<float>(dt));
    // A callback that draws nothing leaves the canvas as it is, at no cost.
    if (shell.window->frames().drawn()) shell.window->Present();
    FollowFrameRate(shell);
    if (now - shell.lastSave >= SaveInterval) {
        shell.lastSave = now;
        app::RunHook(app::Hooks().onQuit);
    }
    if (!shell.drawn) {
        shell.drawn = true;
        app::web::FirstFrameDrawn();
    }
}

void Start() {
    Shell& shell = TheShell();
    try {
        solitaire_link_audio_helpers();
        shell.libraries.emplace(app::SdlParts{.video = true, .audio = true});
        engine::Clock::Get().SetMode(engine::Clock::Mode::Real);
        if (auto mixer = app::MixerSoundBackend::Open()) engine::SetSoundBackend(std::move(mixer));
        double width = 0, height = 0;
        emscripten_get_element_css_size("#canvas", &width, &height);
        shell.window = std::make_unique<app::DesktopWindow>(
            app::WindowSettings{"Solitaire", static_cast<int>(width), static_cast<int>(height)});
        shell.window->renderer().atlases().SetPictureCheck(app::web::PictureAtHand);
        engine::SetRenderer(&shell.window->frames());
        shell.parts.buildGame();
        Announcer::SetSpeaker(app::web::Announce);
        engine::Clipboard::SetBackend(std::make_unique<app::web::BrowserClipboard>());
        app::web::ListenForPhoneKeyboard([&window = *shell.window] { return window.size(); });
    } catch (const std::exception& error) {
        std::cerr << "solitaire: " << error.what() << "\n";
        return;
    }
    shell.lastFrame = shell.lastSave = emscripten_get_now() / 1000;
    emscripten_set_main_loop(Frame, 0, false);
    FollowFrameRate(shell);
}

}  // namespace

// The page's history back (the phone's back gesture or button).
extern "C" EMSCRIPTEN_KEEPALIVE void solitaire_back() { app::RunHook(app::Hooks().onBack); }

// The page hidden (another tab, the home screen) or shown again.
extern "C" EMSCRIPTEN_KEEPALIVE void solitaire_hidden(int hidden) {
    app::RunBackgroundHook(hidden != 0);
    if (hidden) app::web::StoreRecordsNow();
}

// The page closing or being left: everything is saved and stored now, as the desktop does when
// its window closes.
extern "C" EMSCRIPTEN_KEEPALIVE void solitaire_leave() {
    app::RunHook(app::Hooks().onQuit);
    app::web::StoreRecordsNow();
}

int main(int argc, char** argv) {
    Shell& shell = TheShell();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    app::CommandLine commandLine;
    app::AddAppOptions(commandLine, shell.options);
    if (shell.parts.addOptions) shell.parts.addOptions(commandLine);
    if (const auto error = commandLine.Parse(args)) {
        std::cerr << "solitaire: " << *error << "\n";
        return 2;
    }
    app::ApplyCommonOptions(shell.options);
    engine::BakedAssets::SetFolder(BakedFolder);
    engine::Storage::SetFolder(RecordsFolder);
    engine::Storage::SetWrittenHook([](const std::filesystem::path&) { app::web::FlushRecords(); });
    app::web::MountRecords(RecordsFolder, Start);
    return 0;
}
