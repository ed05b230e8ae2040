// The program's command line and its headless run, in-process as main() runs them.
#include <fstream>
#include <sstream>

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DemoScene.h"
#include "app/CommandLine.h"
#include "app/FrontEnds.h"
#include "app/HeadlessDriver.h"
#include "engine/core/Screen.h"
#include "engine/io/Random.h"
#include "engine/io/Storage.h"
#include "engine/io/TempFolder.h"
#include "platform/AnroidNotchScreen.h"
#include "platform/NotchBridge.h"

namespace {

// What one run leaves behind: the exit code that main() would return and the text of both output
// streams.
struct Result {
    int code;
    std::string out, err;
};

// String streams stand in for the standard ones. The arguments are views, so their text must
// outlive the call; a temporary such as script.string() written inside the call expression lives
// just long enough.
Result RunProgram(std::vector<std::string_view> args, const std::string& input = "",
                  const app::ProgramParts& parts = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = app::RunProgram(args, in, out, err, parts);
    return {code, out.str(), err.str()};
}

class ProgramTest : public ::testing::Test {
protected:
    // A run with --save-dir changes the storage folder for the whole process. It is put back here,
    // before folder_ is deleted, so that later tests do not store into a folder that is gone.
    ~ProgramTest() override { engine::Storage::ResetFolder(); }
    apptest::FreshEngine engine_;
    engine::TempFolder folder_{"app-program"};
};

TEST_F(ProgramTest, BadCommandLinesGetTheUsageAndExitCodeTwo) {
    struct Case {
        std::vector<std::string_view> args;
        const char* message;
    };
    // Each message is a fragment looked for in the error text, so the longer texts are spelled out
    // once and shortened after that. Values come both as a separate argument and after an equals
    // sign. The inset case of 1500 leaves 420 of the canvas's 1920 units, less than half.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"headless"}, "unexpected argument 'headless'"},
        {{"--seed"}, "--seed needs a value (N)"},
        {{"--seed", "-3"}, "--seed: '-3' is not a whole number 0 or more"},
        {{"--seed=12x"}, "'12x' is not a whole number"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--headless", "--gallery"}, "cannot be used together"},
        {{"--headless", "--headless"}, "--headless is given more than once"},
        {{"--script", "a.txt"}, "--script needs --headless"},
        {{"--save-dir="}, "--save-dir: the path is empty"},
        {{"--safe-area", "100,50,0"}, "--safe-area: '100,50,0' is not four numbers TOP,BOTTOM,LEFT,RIGHT"},
        {{"--safe-area", "100,50,0,0,0"}, "is not four numbers"},
        {{"--safe-area", "100,,0,0"}, "is not four numbers"},
        {{"--safe-area", "100,-5,0,0"}, "--safe-area: every inset must be a number 0 or more"},
        {{"--safe-area", "1500,0,0,0"}, "--safe-area: the insets leave less than half of the canvas"},
        {{"--notch", "400,680,0"}, "--notch: '400,680,0' is not four whole numbers 0 or more LEFT,RIGHT,TOP,BOTTOM"},
        {{"--notch", "400,680,0,9.5"}, "is not four whole numbers"},
        {{"--notch", "400,680,-1,90"}, "is not four whole numbers"},
        {{"--notch", "680,400,0,90"}, "RIGHT must not be left of LEFT, nor BOTTOM above TOP"},
        {{"--notch", "400,680,90,0"}, "RIGHT must not be left of LEFT, nor BOTTOM above TOP"},
    };
    for (const auto& c : cases) {
        const auto result = RunProgram(c.args);
        // Exit code 2 stands for a command line that cannot be used, as against 1 for a run that
        // started and failed.
        EXPECT_EQ(result.code, 2) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // The usage follows the message on the error stream; with --help it goes to standard
        // output and the code is 0.
        EXPECT_NE(result.err.find("usage: solitaire"), std::string::npos);
        EXPECT_NE(result.err.find("--screenshot FILE"), std::string::npos);
    }
}

TEST_F(ProgramTest, HelpGoesToStandardOutput) {
    const auto result = RunProgram({"--help"});
    EXPECT_EQ(result.code, 0);
    EXPECT_NE(result.out.find("--headless"), std::string::npos);
}

TEST_F(ProgramTest, HeadlessReadsStandardInputOrTheScriptFile) {
    // Each script line here answers with one line of JSON on the output: the dump has a "scene",
    // and the unknown command reports its line number, counted from 1.
    const auto fromInput = RunProgram({"--headless", "--quiet"}, "dump\nbogus\n");
    EXPECT_EQ(fromInput.code, 1) << "a failed line makes the run fail";
    std::istringstream lines(fromInput.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_TRUE(nlohmann::json::parse(first).contains("scene"));
    EXPECT_EQ(nlohmann::json::parse(second)["line"], 2);

    const auto script = folder_.path() / "script.txt";
    // The unnamed stream is closed at the end of this statement, so the script is complete on disk
    // before the run opens it.
    std::ofstream(script) << "advance 0.5\ndump\n";
    const auto fromFile = RunProgram({"--headless", "--script", script.string()});
    EXPECT_EQ(fromFile.code, 0) << fromFile.err;
    EXPECT_TRUE(nlohmann::json::parse(fromFile.out).contains("scene"));

    // Kept as a named string because the argument list views it and the error text is searched for
    // it afterwards. A script that cannot be opened ends with 2, like a bad option.
    const auto missing = (folder_.path() / "missing.txt").string();
    const auto absent = RunProgram({"--headless", "--script", missing});
    EXPECT_EQ(absent.code, 2);
    EXPECT_NE(absent.err.find(missing), std::string::npos);
}

TEST_F(ProgramTest, SeedSaveFolderAndSafeAreaTakeEffect) {
    const auto saves = folder_.path() / "saves";
    // With empty input the run does nothing but apply its options. The insets are given as top,
    // bottom, left, right, and 102.5 shows that fractions are taken; a float holds it exactly, so
    // the comparison below can be exact.
    EXPECT_EQ(RunProgram({"--headless", "--seed", "42", "--save-dir", saves.string(), "--safe-area=132,102.5,0,8"}, "")
                  .code,
              0);
    EXPECT_EQ(engine::Storage::Folder(), saves);
    EXPECT_EQ(engine::Screen::safeArea(), (engine::SafeInsets{132, 102.5f, 0, 8}));
    // The run leaves the generator seeded. The number drawn now must equal the first one after
    // seeding with 42 again, which also means that nothing has drawn a number since the run's
    // seeding.
    const float drawn = engine::Random::value();
    engine::Random::InitState(42);
    EXPECT_EQ(engine::Random::value(), drawn);
}

TEST_F(ProgramTest, NotchStandsInForThePhonesAnswer) {
    // The notch spans x from 400 to 680 and y from 0 to 90. The safe area gives up the full width
    // down to its lower edge: it starts at y 90 and is 1920 - 90 = 1830 high.
    ASSERT_EQ(RunProgram({"--headless", "--notch=400,680,0,90"}, "").code, 0);
    AnroidNotchScreen::Instance();
    // The bridge is set to null before the checks, so they read the answer that is already stored.
    NotchBridge::Set(nullptr);
    EXPECT_TRUE(NotchScreenCallback::HasNotch);
    EXPECT_EQ(AnroidNotchScreen::SafeArea(), (engine::Rect{0, 90, 1080, 1830}));
}

TEST_F(ProgramTest, ScreenshotIsWrittenAtTheEndOfTheScript) {
    apptest::AddBox("Red", {0, 0, 540, 960}, {1, 0, 0, 1});
    const auto file = folder_.path() / "shot.png";
    const auto result = RunProgram({"--headless", "--screenshot", file.string()}, "advance 0.1\n");
    EXPECT_EQ(result.code, 0) << result.out;
    SDL_Surface* picture = IMG_Load(file.string().c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    // The picture has the size of the canvas, one pixel a unit.
    EXPECT_EQ(picture->w, 1080);
    EXPECT_EQ(picture->h, 1920);
    SDL_FreeSurface(picture);

    // The parent folder does not exist, so the file cannot be created. The script itself was fine,
    // yet the run must end with 1 and name the path on standard output, where the script's answers
    // go as well.
    const auto unwritable = folder_.path() / "no-such-folder" / "shot.png";
    const auto failed = RunProgram({"--headless", "--screenshot", unwritable.string()}, "");
    EXPECT_EQ(failed.code, 1);
    EXPECT_NE(failed.out.find(unwritable.string()), std::string::npos);
}

TEST_F(ProgramTest, TheGameAddsOptionsCommandsAndItsScene) {
    // Both hooks below capture this string by reference: the option writes it while the command
    // line is parsed, and the "deal" command reads it when the script runs. It therefore has to
    // outlive the runs.
    std::string deal;
    app::ProgramParts parts;
    parts.addOptions = [&](app::CommandLine& commandLine) {
        commandLine.Add({"deal", "CODE", "deal these cards", [&](std::string_view code) -> std::optional<std::string> {
                             // An option's handler returns an error text, or nothing on success.
                             // The program puts the option's name in front, which gives "--deal: a
                             // deal code has 3 letters here".
                             if (code.size() != 3) return "a deal code has 3 letters here";
                             deal = code;
                             return std::nullopt;
                         }});
    };
    parts.prepareDriver = [&](app::HeadlessDriver& driver) {
        // The scene is built while the driver is being prepared, before the first script line, so
        // the dump finds "Table" as its first object.
        apptest::AddBox("Table", {0, 0, 1080, 1920}, {0, 0.4f, 0, 1});
        driver.commands().Add({"deal", "deal", [&](app::HeadlessDriver& d, const app::CommandArgs&) {
                                   d.Print({{"deal", deal}});
                               }});
    };
    const auto result = RunProgram({"--headless", "--deal", "ABC"}, "deal\ndump\n", parts);
    EXPECT_EQ(result.code, 0) << result.out;
    std::istringstream lines(result.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(nlohmann::json::parse(first)["deal"], "ABC");
    EXPECT_EQ(nlohmann::json::parse(second)["scene"][0]["name"], "Table");

    // Four letters make the handler refuse the code. The same parts serve a second run, as the
    // hooks are called anew for each one.
    const auto bad = RunProgram({"--headless", "--deal", "ABCD"}, "", parts);
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("--deal: a deal code has 3 letters here"), std::string::npos);
    EXPECT_NE(bad.err.find("--deal CODE"), std::string::npos) << "the usage lists the game's options";
}

// A game that could not start (a broken configuration table met while --set or --deal was being
// applied) threw out of the driver's set-up and ended the process through std::terminate.
TEST_F(ProgramTest, AGameThatCannotStartIsReportedAndEndsTheRun) {
    app::ProgramParts parts;
    // The exception leaves the game's hook before the script is read. RunProgram must catch it,
    // put the program's name in front of its text and return 1, so the "dump" given below prints
    // nothing.
    parts.prepareDriver = [](app::HeadlessDriver&) {
        throw std::runtime_error("configuration table Json/Config/Core/carddata cannot be loaded");
    };
    const auto result = RunProgram({"--headless"}, "dump\n", parts);
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, "solitaire: configuration table Json/Config/Core/carddata cannot be loaded\n");
    EXPECT_TRUE(result.out.empty()) << "no line of the script runs";
}

TEST(CommandLine, OptionsAreDefinedOnce) {
    app::CommandLine commandLine;
    commandLine.Add({"deal", "CODE", "", [](std::string_view) { return std::nullopt; }});
    // The name alone decides: the second definition is refused although its other fields differ.
    // It throws because this is a mistake in the program, not in what the user typed.
    EXPECT_THROW(commandLine.Add({"deal", "", "", {}}), std::logic_error);
}

TEST(CommandLine, RepeatableOptionsSeeEveryValue) {
    app::CommandLine commandLine;
    std::vector<std::string> seen;
    // The trailing true allows the option more than once; without it a repeat is an error, as with
    // --headless above. The handler runs for each value, in the order given.
    commandLine.Add({"set", "KEY=VALUE", "",
                     [&](std::string_view v) {
                         seen.emplace_back(v);
                         return std::optional<std::string>{};
                     },
                     true});
    // Just the first equals sign splits name from value, so "--set=b=2" hands "b=2" to the
    // handler. Parse() returns an error text, hence no value on success.
    const std::vector<std::string_view> args{"--set", "a=1", "--set=b=2"};
    EXPECT_FALSE(commandLine.Parse(args).has_value());
    EXPECT_EQ(seen, (std::vector<std::string>{"a=1", "b=2"}));
}

}  // namespace
