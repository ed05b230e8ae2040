/*
 * Converts a deal in progress to and from its JSON record. Read checks the record's type, has
 * ReadFields copy the values out and then lets FindFault judge the table, so a caller gets either
 * a whole deal or a reason in words. JSON errors from missing or mistyped fields end up as such a
 * reason too. The field names in to_json and ReadFields must stay the same, or saved tables are
 * refused.
 */
#include "data/CurrentDeal.h"

#include <nlohmann/json.hpp>

#include "deal/TableNumbers.h"

using nlohmann::json;

namespace {

CurrentDeal::Move ReadMove(const json& move) {
    return {move.at("From").get<std::string>(), move.at("To").get<std::string>(),
            move.at("Cards").get<std::vector<std::string>>(), move.at("LastOpen").get<bool>()};
}

CurrentDeal ReadFields(const json& fields) {
    CurrentDeal deal;
    deal.version = ReadInt(fields, "Version");
    // An unknown version may hold anything: nothing more of it is read.
    if (deal.version != CurrentDeal::CurrentVersion) return deal;
    deal.id = ReadInt(fields, "Id");
    // The cast accepts numbers outside the enum; FindFault checks the range afterwards.
    deal.kind = static_cast<GameType>(ReadInt(fields, "Kind"));
    deal.code = fields.at("Code").get<std::string>();
    deal.date = fields.at("Date").get<std::string>();
    deal.layered = fields.value("Layered", true);
    // A JSON object does not keep the order its piles were written in, so the walk follows
    // PileNames, the order FindFault expects.
    for (const std::string& name : CurrentDeal::PileNames()) {
        const auto pile = fields.at("Piles").find(name);
        // Stopping at the first absent pile leaves fewer than 13, which FindFault then refuses by
        // count.
        if (pile == fields.at("Piles").end()) break;
        deal.piles.push_back({name, pile->get<std::vector<std::string>>()});
    }
    for (const json& move : fields.at("Undo")) deal.undo.push_back(ReadMove(move));
    deal.moves = ReadInt(fields, "Moves");
    deal.clock = fields.at("Clock").get<float>();
    deal.started = fields.at("Started").get<bool>();
    deal.usedHint = fields.at("UsedHint").get<bool>();
    deal.usedUndo = fields.at("UsedUndo").get<bool>();
    deal.usedWand = fields.at("UsedWand").get<bool>();
    // Tables kept before the lesson was kept are no lesson.
    deal.tutorialStep = fields.contains("TutorialStep") ? ReadInt(fields, "TutorialStep") : -1;
    return deal;
}

}  // namespace

const std::vector<std::string>& CurrentDeal::PileNames() {
    static const std::vector<std::string> names = {"stock",   "waste",   "foundation0", "foundation1", "foundation2",
                                                   "foundation3", "column0", "column1", "column2",     "column3",
                                                   "column4", "column5", "column6"};
    return names;
}

CurrentDeal::Loaded CurrentDeal::Read(const json& stored) {
    try {
        if (stored.at("type").get<std::string>() != TypeName) return std::string("not a table record");
        CurrentDeal deal = ReadFields(stored.at("fields"));
        // Also catches the early return of ReadFields for an unknown version, since the version is
        // the first thing FindFault looks at.
        if (auto fault = deal.FindFault()) return *fault;
        return deal;
    } catch (const json::exception& error) {
        // The at and get calls throw on a missing key or a wrong type. The result is a string here
        // as well, so Read itself never gives the empty state of Loaded.
        return std::string("unreadable: ") + error.what();
    }
}

void to_json(json& out, const CurrentDeal& deal) {
    json piles = json::object();
    for (const CurrentDeal::Pile& pile : deal.piles) piles[pile.name] = pile.cards;
    // Starting from an explicit array makes a deal without moves store an empty list instead of
    // null.
    json undo = json::array();
    for (const CurrentDeal::Move& move : deal.undo)
        undo.push_back({{"From", move.from}, {"To", move.to}, {"Cards", move.cards}, {"LastOpen", move.lastOpen}});
    out = {{"Version", deal.version},   {"Id", deal.id},
           {"Kind", static_cast<int>(deal.kind)},
           {"Code", deal.code},         {"Date", deal.date},
           {"Layered", deal.layered},
           {"Piles", std::move(piles)}, {"Undo", std::move(undo)},
           {"Moves", deal.moves},       {"Clock", deal.clock},
           {"Started", deal.started},   {"UsedHint", deal.usedHint},
           {"UsedUndo", deal.usedUndo}, {"UsedWand", deal.usedWand},
           {"TutorialStep", deal.tutorialStep}};
}
