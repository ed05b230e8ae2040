// The headless driver's command language on a small scene: what each command does, what it
// prints, and how bad lines are reported without stopping the script.
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DemoScene.h"
#include "app/HeadlessDriver.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Scene.h"
#include "engine/io/Clock.h"

namespace {

using apptest::AddBox;
using apptest::PointerRecorder;
using engine::Color;

// Runs scripts through one driver and reads back what it printed. The scene, the clock and the
// output carry over from one Run to the next within a test.
class HeadlessDriverTest : public ::testing::Test {
protected:
    // The result is the number of script lines that failed, 0 when all of them worked.
    int Run(const std::string& script) {
        std::istringstream in(script);
        return driver_.Run(in);
    }
    // Parses everything printed since the test began, one JSON value per line. Output that is not
    // JSON makes the parser throw, which fails the test.
    [[nodiscard]] std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    PointerRecorder* Recorded(engine::Image& image) {
        return image.gameObject()->AddComponent<PointerRecorder>();
    }

    // The order of these members matters: the engine is reset before the driver is built, and the
    // driver, which writes to out_, is destroyed before both.
    apptest::FreshEngine engine_;
    std::ostringstream out_;
    app::HeadlessDriver driver_{out_};
};

TEST_F(HeadlessDriverTest, TapAndDragReachObjectsAtCanvasPoints) {
    auto* recorder = Recorded(AddBox("Panel", {100, 100, 400, 400}, Color::White()));
    EXPECT_EQ(Run("tap 200 200\ndrag 200 200 400 200 4\n"), 0);
    // The tap makes records 0 to 2 and the drag the rest. Its four steps are the drags at 5 to 8,
    // so record 8 is the last step and must lie on the end point. The release is still over the
    // panel, so a click follows even after a drag.
    const std::vector<std::string> expected{"down", "up", "click", "down", "begin-drag", "drag", "drag",
                                            "drag", "drag", "up", "click", "end-drag"};
    EXPECT_EQ(recorder->Kinds(), expected);
    EXPECT_EQ(recorder->records[0].position, (engine::Vec2{200, 200}));
    EXPECT_EQ(recorder->records[8].position, (engine::Vec2{400, 200}));
    EXPECT_TRUE(out_.str().empty()) << "taps and drags print nothing";
}

TEST_F(HeadlessDriverTest, AdvanceStepsWholeFramesAtSixtyASecond) {
    EXPECT_EQ(Run("advance 1.5\n"), 0);
    EXPECT_EQ(engine::Clock::Get().frameCount(), 90);
    EXPECT_NEAR(engine::Clock::Get().time(), 1.5, 1e-4);
    // 0.01 seconds is only 0.6 of a frame but still runs one, while 0 runs none, so the count goes
    // from 90 to 91.
    EXPECT_EQ(Run("advance 0.01\nadvance 0\n"), 0);
    EXPECT_EQ(engine::Clock::Get().frameCount(), 91);
}

TEST_F(HeadlessDriverTest, PressFindsTheFrontMostVisibleObject) {
    auto* back = Recorded(AddBox("Card", {600, 100, 200, 200}, Color::White(), apptest::AddLayer("Back")));
    auto* front = Recorded(AddBox("Card", {650, 150, 200, 200}, Color::White(), apptest::AddLayer("Front")));
    // This box and the next are created last and so lie in front of the others. They would be
    // chosen for the name "Card" if inactive or fully transparent objects were not passed over.
    auto& hidden = AddBox("Card", {600, 100, 300, 300}, Color::White());
    hidden.gameObject()->SetActive(false);
    auto& faded = AddBox("Card", {600, 100, 300, 300}, Color::White());
    faded.gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
    // The faded box covers the point (750, 250) that is pressed below, so it must let the pointer
    // through for the front card to get it.
    faded.raycastTarget = false;

    EXPECT_EQ(Run("press Card\n"), 0);
    EXPECT_TRUE(back->records.empty());
    ASSERT_EQ(front->Kinds(), (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_NEAR(front->records[0].position.x, 750, 0.1) << "the centre of the object";
    EXPECT_NEAR(front->records[0].position.y, 250, 0.1);

    EXPECT_EQ(Run("press Back/Card\n"), 0);
    // A press is a tap at the object's centre, not a call on the object. The back card's centre
    // (700, 200) is inside the front card, which starts at (650, 150), so the front recorder grows
    // from 3 records to 6.
    EXPECT_EQ(front->records.size(), 6u) << "the back card's centre lies under the front card";
}

TEST_F(HeadlessDriverTest, PressTakesNamesWithSpacesAndChildren) {
    auto& content = AddBox("Content", {0, 0, 1080, 600}, Color::White());
    auto* empty = Recorded(AddBox("Empty Card", {100, 100, 100, 100}, Color::White(), content.gameObject()));
    // The name runs to the end of the line, spaces inside it included, and spaces around it are
    // dropped. Each press adds down, up and click, so two make 6 records.
    EXPECT_EQ(Run("press Content/Empty Card\npress   Empty Card  \n"), 0);
    EXPECT_EQ(empty->records.size(), 6u);
}

TEST_F(HeadlessDriverTest, DumpPrintsTheSceneAndRegisteredSections) {
    auto& panel = AddBox("Panel", {100, 100, 400, 300}, Color::White());
    AddBox("Child", {10, 20, 30, 40}, Color::White(), panel.gameObject()).gameObject()->SetActive(false);
    driver_.dumpSections().Add("counters", [] { return nlohmann::json{{"moves", 3}}; });
    EXPECT_EQ(Run("dump\n"), 0);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    const auto& scene = lines[0]["scene"];
    // Only roots stand at the top level; the child is nested under its parent. Its rectangle is
    // given in canvas points, 100 + 10 and 100 + 20, and it is listed although it is inactive.
    ASSERT_EQ(scene.size(), 1u);
    EXPECT_EQ(scene[0]["name"], "Panel");
    EXPECT_EQ(scene[0]["active"], true);
    EXPECT_EQ(scene[0]["rect"], (nlohmann::json{100, 100, 400, 300}));
    EXPECT_EQ(scene[0]["children"][0]["rect"], (nlohmann::json{110, 120, 30, 40}));
    EXPECT_EQ(scene[0]["children"][0]["active"], false);
    EXPECT_EQ(lines[0]["counters"]["moves"], 3);
}

// The dump line is still printed, without the broken section. An error line that names the section
// and the script line follows it, and the run counts one failure.
TEST_F(HeadlessDriverTest, ASectionThatFailsSparesTheOthers) {
    driver_.dumpSections().Add("broken", []() -> nlohmann::json { throw std::out_of_range("pile 9"); });
    driver_.dumpSections().Add("fine", [] { return nlohmann::json(1); });
    EXPECT_EQ(Run("dump\n"), 1);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["fine"], 1);
    EXPECT_FALSE(lines[0].contains("broken"));
    EXPECT_NE(lines[1]["error"].get<std::string>().find("'broken': pile 9"), std::string::npos);
    EXPECT_EQ(lines[1]["line"], 1);
}

TEST_F(HeadlessDriverTest, BadLinesReportTheirNumberAndTheScriptGoesOn) {
    // The panel has to exist so that "press Panel/Missing" fails on the child and not on its
    // parent.
    AddBox("Panel", {100, 100, 400, 400}, Color::White());
    struct Case {
        const char* line;
        const char* message;
    };
    // Each message is a part of the expected error, not all of it. The last literal is in two
    // pieces because a hex escape takes in every hex digit after it, and the "e" of "el" is one.
    const Case cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"tap 1", "tap: expected tap X Y, got 1 argument"},
        {"tap 1 2 3", "got 3 arguments"},
        {"tap one 2", "tap: the point x must be a number, not 'one'"},
        {"tap 1 nan", "the point y must be a number"},
        {"advance", "advance: expected advance SECONDS"},
        {"advance -1", "between 0 and 3600"},
        {"advance 1e9", "between 0 and 3600"},
        {"drag 0 0 1", "drag: expected drag X1 Y1 X2 Y2 [STEPS]"},
        {"drag 0 0 1 1 0", "STEPS must be between 1 and 1000"},
        {"drag 0 0 1 1 2.5", "STEPS must be a whole number"},
        {"press", "press: expected press TARGET"},
        {"press Nowhere", "no visible active object named 'Nowhere'"},
        {"press Panel/Missing", "no object at the path 'Panel/Missing'"},
        {"dump now", "dump: expected dump with no arguments"},
        {"quit now", "quit: expected quit with no arguments"},
        // Bytes that are not UTF-8 were echoed into the error line, whose JSON writer threw and
        // ended the process.
        {"jump\xC3", "the line is not UTF-8 text"},
        {"press Pan\xFF" "el", "the line is not UTF-8 text"},
    };
    // Every case takes one script line, so case i is reported as line i + 1 and the failures add
    // up to the number of cases.
    std::string script;
    for (const auto& c : cases) script += std::string(c.line) + "\n";
    script += "advance 1\n";
    EXPECT_EQ(Run(script), static_cast<int>(std::size(cases)));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(lines[i]["line"], i + 1) << cases[i].line;
        EXPECT_NE(lines[i]["error"].get<std::string>().find(cases[i].message), std::string::npos)
            << cases[i].line << " gave " << lines[i]["error"];
    }
    EXPECT_EQ(engine::Clock::Get().frameCount(), 60) << "the last line still ran";
}

TEST_F(HeadlessDriverTest, CommentsAndBlankLinesCountButDoNothing) {
    EXPECT_EQ(Run("# a comment\n\n   \r\nbogus\n"), 1);
    EXPECT_EQ(Lines().at(0)["line"], 4);
}

TEST_F(HeadlessDriverTest, QuitStopsReading) {
    // Had reading gone on after quit, the second advance would make 120 frames and "bogus" would
    // print an error and raise the result to 1.
    EXPECT_EQ(Run("advance 1\nquit\nadvance 1\nbogus\n"), 0);
    EXPECT_TRUE(driver_.quitRequested());
    EXPECT_EQ(engine::Clock::Get().frameCount(), 60);
    EXPECT_TRUE(out_.str().empty());
}

TEST_F(HeadlessDriverTest, LaterPartsAddCommands) {
    // An added command has a name, a usage text and a handler. An exception thrown by the handler
    // does not leave Run: its text becomes the error line, with the number of the script line.
    driver_.commands().Add({"tap-card", "tap-card CARD", [](app::HeadlessDriver& driver, const app::CommandArgs& args) {
                                args.ExpectCount(1, 1, "tap-card CARD");
                                if (args.Word(0) == "XX") throw std::out_of_range("no card XX");
                                driver.Print({{"tapped", args.Word(0)}});
                            }});
    // Names already taken are refused when they are added, the driver's own "tap" and "scene"
    // among them, so the empty handlers here are never called.
    EXPECT_THROW(driver_.commands().Add({"tap", "tap", {}}), std::logic_error);
    EXPECT_THROW(driver_.dumpSections().Add("scene", {}), std::logic_error);
    EXPECT_EQ(Run("tap-card QH\ntap-card XX\n"), 1);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["tapped"], "QH");
    EXPECT_EQ(lines[1], (nlohmann::json{{"error", "no card XX"}, {"line", 2}}));
}

}  // namespace
