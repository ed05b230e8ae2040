// Random play of the whole game on the manual clock: taps, drags, card moves, stock taps, presses
// on the game's buttons, back presses, the props and new deals, on every page, with the table's
// rules and the log checked after every step. A few seconds by default; SOAK_SECONDS sets the
// length and SOAK_SEED the first script's seed. A failing script is shrunk to the shortest one
// that still fails and printed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "e2e/GameRun.h"
#include "deal/CardName.h"
#include "deal/PileRules.h"
#include "e2e/TableFaults.h"
#include "engine/io/Json.h"
#include "engine/io/Random.h"
#include "engine/io/TempFolder.h"

namespace {

constexpr int StepsPerScript = 60;
// Every script starts a deal this way; the shrinking keeps it.
const std::vector<std::string> Opening = {"advance 1.5", "press Play", "advance 2"};

// The game's button names; a press on one not on screen is refused by the driver, as a finger
// on an empty spot changes nothing.
const std::vector<std::string> Buttons = {"Play", "Theme", "Setting", "MagicWand", "Hint", "Undo", "newgame",
                                          "replay", "home", "AutoCollect", "Close", "close", "Continue", "OK",
                                          "Claim", "ClaimDouble", "Random", "Winning", "Daily", "Replay", "Home",
                                          "Spin", "check", "AdClose"};
const std::vector<std::string> PileNames = {"column0", "column1", "column2", "column3", "column4", "column5",
                                            "column6", "foundation0", "foundation1", "foundation2", "foundation3",
                                            "waste"};

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (!text) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end != text && value >= 0 ? value : fallback;
}

GameDriverOptions Player() {
    GameDriverOptions options;
    options.sets = {"game.Stage=5", "game.Tutorial=true", "game.MagicCount=99", "game.HintCount=99", "game.UndoCount=99"};
    return options;
}

// A member of an object, or an empty array: never a temporary to loop over.
const nlohmann::json& Member(const nlohmann::json& node, const char* key) {
    static const nlohmann::json none = nlohmann::json::array();
    const nlohmann::json* found = engine::FindMember(node, key);
    return found ? *found : none;
}

bool Active(const nlohmann::json& node) {
    const nlohmann::json& active = Member(node, "active");
    return active.is_boolean() && active.get<bool>();
}

std::string NameOf(const nlohmann::json& node) {
    const nlohmann::json& name = Member(node, "name");
    return name.is_string() ? name.get<std::string>() : "";
}

bool ActiveNamed(const nlohmann::json& node, const std::string& name) {
    if (!Active(node)) return false;
    if (NameOf(node) == name) return true;
    for (const auto& child : Member(node, "children"))
        if (ActiveNamed(child, name)) return true;
    return false;
}

bool AnyActiveNamed(const nlohmann::json& scene, const std::string& name) {
    return std::any_of(scene.begin(), scene.end(), [&](const nlohmann::json& root) { return ActiveNamed(root, name); });
}

// The active objects by path, without their places: what a touch changes, not what idles.
void ActivePaths(const nlohmann::json& node, const std::string& path, std::string& out) {
    if (!Active(node)) return;
    const std::string here = path + "/" + NameOf(node);
    out += here + "\n";
    for (const auto& child : Member(node, "children")) ActivePaths(child, here, out);
}

std::string StateOf(const nlohmann::json& dump) {
    std::string state = dump["piles"].dump() + dump["popups"].dump();
    for (const auto& root : dump["scene"]) ActivePaths(root, "", state);
    return state;
}

// What is wrong with the game as dumped; empty when all is well.
std::vector<std::string> DumpFaults(const nlohmann::json& dump) {
    const nlohmann::json& piles = dump["piles"];
    std::size_t held = 0;
    for (const auto& [name, cards] : piles.items()) held += cards.size();
    // The loading and home pages show no deal.
    if (held == 0 && (AnyActiveNamed(dump["scene"], "HomePage") || AnyActiveNamed(dump["scene"], "LoadingPage"))) return {};
    std::vector<std::string> faults = TableFaults(piles);
    // A card the wand pulls out lies in its hand, in no pile, until it lands.
    if (AnyActiveNamed(dump["scene"], "MagicWandView"))
        std::erase_if(faults, [](const std::string& f) { return f.ends_with(" is missing"); });
    return faults;
}

struct Failure {
    std::size_t step = 0;  // the number of lines run when it showed
    std::string what;
};

class SoakRun {
public:
    explicit SoakRun(std::uint64_t seed) : saves_("e2e-soak") {
        engine::Random::InitState(seed);
        run_.emplace(saves_.path(), Player());
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error && !logged_) logged_ = std::string(line);
        });
    }
    ~SoakRun() { engine::Log::SetSink({}); }
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    // Runs one line; the fault it leaves, if any.
    std::optional<std::string> Step(const std::string& line) {
        run_->Try(line);
        if (logged_) return "logged an error: " + *logged_;
        last_ = run_->Dump();
        const std::vector<std::string> faults = DumpFaults(last_);
        if (!faults.empty()) return faults.front();
        return std::nullopt;
    }

    // Some touch still changes something: a back press, a tap in the middle, Play or a close.
    std::optional<std::string> Stuck() {
        run_->Try("advance 2");
        for (const std::string line : {"back", "tap 540 960", "press Play", "press Close", "press close", "tap-stock"}) {
            const std::string before = StateOf(run_->Dump());
            run_->Try(line);
            run_->Try("advance 1");
            if (StateOf(run_->Dump()) != before) return std::nullopt;
        }
        return "no touch changes anything: the game is stuck";
    }

    [[nodiscard]] const nlohmann::json& Last() const { return last_; }

private:
    engine::TempFolder saves_;
    std::optional<GameRun> run_;
    std::optional<std::string> logged_;
    nlohmann::json last_;
};

struct Lying {
    int card;
    bool faceUp;
};

Lying Read(const nlohmann::json& entry) {
    const std::string text = entry.get<std::string>();
    const bool faceUp = text.front() != '#';
    return {ParseCardName(faceUp ? text : text.substr(1)), faceUp};
}

// Moves the rules allow on the table as dumped, as drag-card lines: they keep a game going.
std::vector<std::string> FittingMoves(const nlohmann::json& piles) {
    std::vector<std::string> moves;
    for (const auto& [from, cards] : piles.items()) {
        if (from == "stock" || cards.empty()) continue;
        for (std::size_t i = from.rfind("column", 0) == 0 ? 0 : cards.size() - 1; i < cards.size(); ++i) {
            const Lying moving = Read(cards[i]);
            if (!moving.faceUp) continue;
            for (const std::string& to : PileNames) {
                const nlohmann::json& target = Member(piles, to.c_str());
                const Lying top = target.empty() ? Lying{NoCard, false} : Read(target.back());
                const bool takes = to.rfind("column", 0) == 0 ? ColumnTakes(top.card, top.faceUp, moving.card)
                                                              : to != "waste" && i + 1 == cards.size() && FoundationTakes(top.card, moving.card);
                if (takes && to != from) moves.push_back("drag-card " + CardName(moving.card) + " " + to);
            }
        }
    }
    return moves;
}

// The next lines of random input, chosen with the table as it now lies.
std::vector<std::string> NextLines(std::mt19937_64& random, const nlohmann::json& dump) {
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const auto point = [&] { return std::to_string(pick(1080)) + " " + std::to_string(pick(1920)); };
    const nlohmann::json& piles = Member(dump, "piles");
    std::vector<std::string> cards;
    for (const auto& [name, pile] : piles.items())
        for (const auto& entry : pile)
            if (const Lying lying = Read(entry); lying.faceUp) cards.push_back(CardName(lying.card));
    const auto card = [&] { return cards.empty() ? std::string("AS") : cards[pick(cards.size())]; };
    const auto steps = [&] { return " " + std::to_string(1 + pick(6)); };
    switch (pick(16)) {
        case 0: return {"tap " + point()};
        case 1: return {"drag " + point() + " " + point() + steps()};
        case 2: return {"tap-card " + card()};
        case 3: return {"drag-card " + card() + " " + PileNames[pick(PileNames.size())] + steps()};
        case 4:
        case 5: return {"tap-stock"};
        case 6: return {"press " + Buttons[pick(Buttons.size())]};
        case 7: return {"back"};
        case 8: return {"back", "press " + std::string(pick(2) == 0 ? "newgame" : "replay")};
        case 9: return {"advance " + std::to_string(1 + pick(3)) + ".5"};
        case 10: return {"advance 0." + std::to_string(1 + pick(9))};
        default: {
            const std::vector<std::string> fitting = FittingMoves(piles);
            if (fitting.empty()) return {"tap-stock"};
            return {fitting[pick(fitting.size())] + steps()};
        }
    }
}

// Runs the lines on a fresh game; the first failure.
std::optional<Failure> Replay(std::uint64_t seed, const std::vector<std::string>& lines) {
    SoakRun run(seed);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (auto fault = run.Step(lines[i])) return Failure{i + 1, *fault};
    if (auto stuck = run.Stuck()) return Failure{lines.size(), *stuck};
    return std::nullopt;
}

// Plays a new script; the lines it ran and its failure, if any.
std::pair<std::vector<std::string>, std::optional<Failure>> Generate(std::uint64_t seed, const std::string& record) {
    std::mt19937_64 random(seed);
    SoakRun run(seed);
    std::vector<std::string> lines = Opening;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (auto fault = run.Step(lines[i])) return {lines, Failure{i + 1, *fault}};
    for (int step = 0; step < StepsPerScript; ++step) {
        for (const std::string& line : NextLines(random, run.Last())) {
            lines.push_back(line);
            // A crash ends the process: the script it was running is left for the reader.
            std::ofstream(record) << "seed " << seed << "\n" << nlohmann::json(lines).dump(1) << "\n";
            if (auto fault = run.Step(line)) return {lines, Failure{lines.size(), *fault}};
        }
    }
    if (auto stuck = run.Stuck()) return {lines, Failure{lines.size(), *stuck}};
    return {lines, std::nullopt};
}

// Drops chunks of lines, then single lines, while the script still fails.
std::vector<std::string> Shrink(std::uint64_t seed, std::vector<std::string> lines) {
    for (std::size_t chunk = std::max<std::size_t>(lines.size() / 2, 1);; chunk /= 2) {
        for (std::size_t start = Opening.size(); start + chunk <= lines.size();) {
            std::vector<std::string> shorter = lines;
            shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(start),
                          shorter.begin() + static_cast<std::ptrdiff_t>(start + chunk));
            if (const auto failure = Replay(seed, shorter)) {
                shorter.resize(failure->step);
                lines = shorter;
            } else {
                start += chunk;
            }
        }
        if (chunk == 1) return lines;
    }
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace

TEST(SoakTest, RandomPlayKeepsTheRulesAndNeverSticks) {
    const double seconds = EnvNumber("SOAK_SECONDS", 4);
    const auto firstSeed = static_cast<std::uint64_t>(EnvNumber("SOAK_SEED", 1));
    const std::string record = std::string(SOLITAIRE_BINARY_DIR) + "/soak-last-script.txt";
    const auto start = std::chrono::steady_clock::now();
    int scripts = 0;
    for (std::uint64_t seed = firstSeed;; ++seed) {
        auto [lines, failure] = Generate(seed, record);
        ++scripts;
        if (failure) {
            lines.resize(failure->step);
            const std::vector<std::string> shortest = Shrink(seed, lines);
            const auto shown = Replay(seed, shortest);
            ADD_FAILURE() << "seed " << seed << ": " << failure->what << " after " << failure->step << " lines; shrunk: "
                          << (shown ? shown->what : "passes")
                          << "\nshortest script (solitaire --headless --now 2026-12-23T09:00 --seed " << seed
                          << " --set game.Stage=5 --set game.Tutorial=true"
                          << " --set game.MagicCount=99 --set game.HintCount=99 --set game.UndoCount=99):\n"
                          << Joined(shortest);
            return;
        }
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds) break;
    }
    std::remove(record.c_str());
    RecordProperty("scripts", scripts);
}
