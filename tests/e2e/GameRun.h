#pragma once
// One run of the whole game in this process, as `solitaire --headless` runs it: the script driver
// on the manual clock with the table's and the game's commands and sections, the game scene
// started with the given options, and the save folder kept between runs so a later run is a
// restart. Stop() is the end of the process: every record is saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameParts.h"
#include "app/HeadlessDriver.h"
#include "app/ScriptCommands.h"
#include "data/CardDatabase.h"
#include "data/DataManager.h"
#include "deal/Configs.h"
#include "engine/FrameStep.h"
#include "engine/core/Screen.h"
#include "engine/io/Clock.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/io/SaveStore.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/Storage.h"
#include "scenes/GameDriver.h"
#include "scenes/GameScene.h"
#include "support/FreshWorld.h"

class GameRun {
public:
    // A fixed day, so that a restart sees the same date.
    static inline const engine::Ticks Today = engine::MakeTicks(2026, 12, 23, 9);

    // A deal the solver wins, pinned by its code so that remade deal tables leave it be.
    static constexpr std::string_view DealCode = "rucBWpCiLRJHeysQKSGIPDmnzVFEkgaNlfOwAdhZtobYUTxjqvXM";

    // Past the tutorial, every deal dealt from DealCode.
    static GameDriverOptions ReturningPlayer() {
        GameDriverOptions options;
        options.sets = {"game.Stage=5", "game.Tutorial=true"};
        options.deal = std::string(DealCode);
        return options;
    }

    // `safeArea` is what the front end would have set before building the scene.
    GameRun(const std::filesystem::path& saves, const GameDriverOptions& options,
            const engine::SafeInsets& safeArea = {}) {
        testsupport::ResetWorld();
        if (const auto error = engine::Screen::SetSafeArea(safeArea)) ADD_FAILURE() << *error;
        engine::Log::SetQuiet(true);
        engine::Storage::SetFolder(saves);
        engine::Clock::Get().SetNow(Today);
        Register();
        if (const auto error = StartGameScene(options)) ADD_FAILURE() << *error;
    }
    ~GameRun() {
        testsupport::ResetWorld();
        engine::Storage::ResetFolder();
        engine::Log::SetQuiet(false);
    }

    // Runs the lines; every failing line is a test failure naming it.
    void Script(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            const bool ran = driver_.RunLine(line, ++lineNumber_);
            Collect();
            EXPECT_TRUE(ran) << line << ": " << Printed().dump();
        }
    }
    // Runs a line that must fail; its error message.
    std::string Refused(const std::string& line) {
        const bool ran = driver_.RunLine(line, ++lineNumber_);
        Collect();
        EXPECT_FALSE(ran) << line;
        const nlohmann::json printed = Printed();
        const nlohmann::json* error = engine::FindMember(printed, "error");
        return error && error->is_string() ? error->get<std::string>() : "";
    }
    // Runs a line that may be refused, as a player's random input may be; whether it ran.
    bool Try(const std::string& line) {
        const bool ran = driver_.RunLine(line, ++lineNumber_);
        Collect();
        return ran;
    }
    // The last line printed, as JSON.
    [[nodiscard]] nlohmann::json Printed() const { return lines_.empty() ? nlohmann::json() : lines_.back(); }
    [[nodiscard]] nlohmann::json Dump() {
        Script({"dump"});
        return Printed();
    }
    void Stop() { GameScene::OnQuit(); }

private:
    void Register() { app::RegisterGameOnDriver(driver_); }
    void Collect() {
        std::string line;
        std::istringstream text(out_.str().substr(read_));
        read_ = out_.str().size();
        while (std::getline(text, line))
            if (!line.empty()) lines_.push_back(nlohmann::json::parse(line, nullptr, false));
    }

    std::ostringstream out_;
    app::HeadlessDriver driver_{out_};
    std::vector<nlohmann::json> lines_;
    std::size_t read_ = 0;
    int lineNumber_ = 0;
};
