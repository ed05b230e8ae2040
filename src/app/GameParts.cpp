/*
 * Connects the game to its two front ends through three callbacks that share one GameRunOptions.
 * The command-line callback stores the parsed options there, so it has to run before either of the
 * other two, which start the scene from them. The headless callback registers commands and dump
 * sections on the driver and then starts the scene; the window callback settles the window's own
 * defaults, starts the scene and then connects the clipboard, hooks and stop signals.
 */
#include "app/GameParts.h"

#include <SDL.h>

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "app/FrontEndHooks.h"
#include "app/HeadlessDriver.h"
#include "app/SdlClipboard.h"
#include "board/BoardState.h"
#include "engine/io/Clipboard.h"
#include "flow/PopupManager.h"
#include "scenes/GameDriver.h"
#include "scenes/KeyDriver.h"
#include "scenes/EffectTemplates.h"
#include "scenes/LostDealWatch.h"
#include "scenes/MenuTemplates.h"
#include "scenes/PopupTemplates.h"
#include "scenes/ResultTemplates.h"
#include "scenes/TutorialTemplates.h"

namespace app {
namespace {

using Section = std::function<nlohmann::json()>;
using Words = std::function<void(const std::vector<std::string>&)>;

void AddSection(HeadlessDriver& driver, std::string name, Section section) {
    driver.dumpSections().Add(std::move(name), std::move(section));
}

// Game commands take their words and report a bad line with std::invalid_argument; the driver
// reports it as that line's error.
void AddCommand(HeadlessDriver& driver, std::string name, std::string usage, Words run) {
    // The words are copied into strings of their own, so a game command needs to know nothing of
    // CommandArgs.
    driver.commands().Add({std::move(name), std::move(usage), [run](HeadlessDriver&, const CommandArgs& args) {
                               std::vector<std::string> words;
                               for (std::size_t i = 0; i < args.size(); ++i) words.emplace_back(args.Word(i));
                               try {
                                   run(words);
                               } catch (const std::invalid_argument& error) {
                                   // Only std::invalid_argument is translated; any other exception
                                   // passes through unchanged to HeadlessDriver::RunLine, which
                                   // reports it for the same line.
                                   throw CommandError(error.what());
                               }
                           }});
}

void AddCounterSections(HeadlessDriver& driver) {
    AddSection(driver, "clock", MenuTemplates::ClockSection);
    // Wrapped in a lambda so that the count is read when the section is called, not when it is
    // registered.
    AddSection(driver, "undo", [] { return nlohmann::json(BoardUndoCount()); });
    AddSection(driver, "props", MenuTemplates::PropsSection);
    AddSection(driver, "popups", PopupTemplates::PopupsSection);
    AddSection(driver, "toast", PopupTemplates::ToastSection);
    AddSection(driver, "tutorial", TutorialTemplates::TutorialSection);
    AddSection(driver, "autoCollect", [] { return nlohmann::json(BoardAutoCollectOffered()); });
    AddSection(driver, "celebration", EffectTemplates::CelebrationSection);
    AddSection(driver, "result", ResultTemplates::ResultSection);
    AddSection(driver, "roulette", ResultTemplates::RouletteSection);
    AddSection(driver, "winnable", LostDealWatch::WinnableSection);
}

// The ad stand-in is on in the window unless --ads off is given, and off headless unless
// --ads on is given.
struct GameRunOptions {
    GameDriverOptions game;
    // Set when --ads appears with either value, because game.ads alone cannot tell "--ads off"
    // from no option at all.
    bool adsGiven = false;
};

void AddGameOptions(CommandLine& commandLine, GameRunOptions& run) {
    RegisterGameOptions({[&commandLine, &run](std::string name, std::string valueName, std::string help,
                                              GameOptionHost::Apply apply, bool repeatable) {
                            // The name is compared here because it is moved away below. The
                            // wrapper captures the original apply by copy before the variable is
                            // replaced, so it calls the option's own handler and not itself.
                            if (std::string_view(name) == "ads")
                                apply = [apply, &run](std::string_view value) {
                                    run.adsGiven = true;
                                    return apply(value);
                                };
                            commandLine.Add({std::move(name), std::move(valueName), std::move(help), std::move(apply),
                                             repeatable});
                        }},
                        run.game);
}

// SDL_PushEvent copies the event into the queue, so a local one is enough, and the request arrives
// like any other quit event.
void PushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

void BuildGameInWindow(GameRunOptions& run) {
    if (!run.adsGiven) run.game.ads = true;
    // The window deals the code once; headless, every Winning deal keeps decoding it.
    run.game.startDeal = std::exchange(run.game.deal, std::nullopt);
    // A failed start throws before the clipboard and hooks below are set, so they never point at a
    // scene that did not start.
    if (const auto error = StartGameScene(run.game)) throw std::runtime_error(*error);
    engine::Clipboard::SetBackend(std::make_unique<SdlClipboard>());
    Hooks().onQuit = GameScene::OnQuit;
    Hooks().onBack = GameScene::OnBack;
    Hooks().onBackground = GameScene::OnBackground;
    GameScene::InstallStopSignals(PushQuit);
}

// Unlike the window path this leaves run.game as parsed, so the deal stays in place and ads keep
// their default. A start error becomes a CommandError here, not a std::runtime_error.
void PrepareHeadless(HeadlessDriver& driver, GameRunOptions& run) {
    RegisterGameOnDriver(driver);
    if (const auto error = StartGameScene(run.game)) throw CommandError(*error);
    Hooks().onQuit = GameScene::OnQuit;
}

}  // namespace

void RegisterGameOnDriver(HeadlessDriver& driver) {
    // These adapters and the gestures below hold the driver by reference, so whatever keeps them
    // must not be called after the driver is gone.
    auto addSection = [&driver](std::string name, Section section) { AddSection(driver, std::move(name), std::move(section)); };
    auto addCommand = [&driver](std::string name, std::string usage, Words run) {
        AddCommand(driver, std::move(name), std::move(usage), std::move(run));
    };
    TableGestures gestures;
    gestures.tap = [&driver](engine::Vec2 point) { driver.Tap(point); };
    gestures.drag = [&driver](engine::Vec2 from, engine::Vec2 to, int steps) { driver.Drag(from, to, steps); };
    RegisterTableDriver({addSection, addCommand, gestures});
    AddCounterSections(driver);
    const GameDriverHost host{addSection, addCommand, gestures, [&driver](float seconds) { driver.Advance(seconds); },
                              [&driver](const nlohmann::json& line) { driver.Print(line); }};
    RegisterGameDriver(host);
    RegisterKeyDriver(host);
}

ProgramParts GameProgramParts() {
    // The returned callbacks outlive this function, so they own the options jointly. The option
    // handlers from AddGameOptions hold only a reference, and depend on one of these callbacks
    // still being alive when they run.
    auto run = std::make_shared<GameRunOptions>();
    return {[run](CommandLine& commandLine) { AddGameOptions(commandLine, *run); },
            [run](HeadlessDriver& driver) { PrepareHeadless(driver, *run); },
            [run] { BuildGameInWindow(*run); }};
}

}  // namespace app
