/*
 * Turns option text into changes to the clock, the settings store, the saved records and the deal
 * table, and gives the game's state back as JSON. Options are checked and stored while they are
 * parsed, then applied in one pass before the scene is built. A record set is parsed twice by the
 * same code, first against default fields and later against the loaded record. The table of record
 * slots serves parsing, writing and dumping alike. Option errors travel as optional strings, where
 * an empty optional means success, while command handlers throw.
 */
#include "scenes/GameDriver.h"

#include <array>
#include <cctype>
#include <climits>
#include <memory>
#include <stdexcept>
#include <variant>

#include "board/BoardState.h"
#include "data/DataManager.h"
#include "engine/core/TextField.h"
#include "deal/CardSerializer.h"
#include "deal/Configs.h"
#include "engine/io/Log.h"
#include "engine/io/NumberText.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/Utf8.h"
#include "scenes/AnalyticsWiring.h"
#include "scenes/GameAutoplay.h"
#include "scenes/LeftHandedTable.h"

using nlohmann::json;

namespace {

// One persisted record as plain fields: what the game holds now, and what a set of fields reads
// back as once it has been through the record (so values the record refuses show).
struct RecordSlot {
    // Only a view: the tag given to Slot must live as long as the table of records.
    std::string_view key;
    std::function<json()> read;
    std::function<void(const json& fields)> write;
    std::function<json(const json& fields)> roundTrip;
};

template <class T>
json Fields(const T& record) {
    json fields;
    // The unqualified call lets the compiler find the to_json that belongs to the record's type.
    to_json(fields, record);
    return fields;
}

template <class T>
RecordSlot Slot(std::string_view key, std::shared_ptr<T> DataManager::*member) {
    // The lambdas capture the member pointer and not the record, so each call reaches whichever
    // object DataManager holds at that moment.
    return {key, [member] { return Fields(*(DataManager::Instance().*member)); },
            [member](const json& fields) { from_json(fields, *(DataManager::Instance().*member)); },
            [](const json& fields) {
                // The fields go through a fresh record, so the game's own data is untouched.
                // Fields missing from the input are left to the reader's handling of a new record,
                // which is how DefaultFields gets its values.
                T trial;
                from_json(fields, trial);
                return Fields(trial);
            }};
}

const std::array<RecordSlot, 4>& Records() {
    // Built on the first call and kept for the rest of the run, which lets a RecordSet point into
    // it.
    static const std::array<RecordSlot, 4> records = {
        Slot(DataManager::GameTag, &DataManager::GamePersister), Slot(DataManager::ThemeTag, &DataManager::Theme),
        Slot(DataManager::RouletteTag, &DataManager::RouletteData),
        Slot(DataManager::StageTag, &DataManager::StagePersister)};
    return records;
}

struct RecordSet {
    // Stays null until the record name matches; a set that ParseSet returns without an error has
    // it filled.
    const RecordSlot* record = nullptr;
    std::string field;
    json value;
};

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string Names(const json& fields) {
    std::string names;
    for (const auto& [name, value] : fields.items()) names += (names.empty() ? "" : ", ") + name;
    return names;
}

// A value is taken as JSON when it reads as JSON (5, true, [1,2]); anything else is a string.
json ParseValue(std::string_view text) {
    // The last argument turns off exceptions, so bad JSON comes back as a discarded value. A bare
    // 5 is a number; a text field that should hold 5 needs the JSON quotes, "5".
    json value = json::parse(text, nullptr, false);
    return value.is_discarded() ? json(std::string(text)) : value;
}

bool SameKind(const json& stored, const json& given) {
    // Signed and unsigned count as one kind, because the parser picks between them by the value.
    // An integer field refuses 5.5, while a floating field takes 5.
    if (stored.is_number_integer() || stored.is_number_unsigned()) return given.is_number_integer() || given.is_number_unsigned();
    if (stored.is_number()) return given.is_number();
    return stored.type() == given.type();
}

// Splits and checks the text against the record's current fields; the error names the text.
std::variant<RecordSet, std::string> ParseSet(std::string_view text, const std::function<json(const RecordSlot&)>& fieldsOf) {
    // The value is stored in a record, whose JSON writer refuses malformed text by throwing.
    if (!engine::IsUtf8(text)) return std::string("the text is not UTF-8");
    const auto equals = text.find('=');
    // The dot is looked for only before the equals sign, so dots in the value do no harm. In
    // game.Stage=5 the dot is at 4 and the equals sign at 10, which makes the field the 5
    // characters from position 5.
    const auto dot = text.substr(0, equals).find('.');
    if (equals == std::string_view::npos || dot == std::string_view::npos)
        return Quoted(text) + ": expected RECORD.FIELD=VALUE (game.Stage=5)";
    const std::string_view recordName = text.substr(0, dot);
    RecordSet set;
    set.field = std::string(text.substr(dot + 1, equals - dot - 1));
    set.value = ParseValue(text.substr(equals + 1));
    for (const RecordSlot& record : Records())
        if (record.key == recordName) set.record = &record;
    if (!set.record) return Quoted(text) + ": unknown record " + Quoted(recordName) + " (game, theme, roulette, stage)";
    // The caller decides which fields count as current: defaults while checking, the loaded record
    // while applying. Either way this is a copy.
    json fields = fieldsOf(*set.record);
    const auto stored = fields.find(set.field);
    if (stored == fields.end())
        return Quoted(text) + ": record " + Quoted(recordName) + " has no field " + Quoted(set.field) + " (" +
               Names(fields) + ")";
    // The kind is tested before the round trip, so the record's reader is not handed, say, a
    // string for a number.
    if (!SameKind(*stored, set.value))
        return Quoted(text) + ": " + Quoted(set.field) + " holds " + stored->type_name() + " values, not " +
               set.value.dump();
    *stored = set.value;
    // A value that the record clamps or drops comes back different, and is reported here instead
    // of being changed silently.
    if (set.record->roundTrip(fields).at(set.field) != set.value)
        return Quoted(text) + ": " + set.value.dump() + " is not a valid value of " + Quoted(set.field);
    return set;
}

json DefaultFields(const RecordSlot& record) { return record.roundTrip(json::object()); }

std::optional<std::string> CheckDealCode(std::string_view code) {
    if (const auto refusal = CardSerializer::CodeRefusal(code)) return Quoted(code) + ": " + *refusal;
    return std::nullopt;
}

// Every configured deal gets the code, so whichever the difficulty layer serves decodes it.
std::optional<std::string> ForceDealCode(const std::string& code) {
    // Fetching the configuration is inside the try as well, so a failure to load it becomes a
    // message and not an exception.
    try {
        Configs& configs = Configs::Instance();
        // The deals are held both in a list and by id, and both copies have to change.
        for (ConfCardData& deal : configs.CardDataList) deal.CardArray = code;
        for (auto& [id, deal] : configs.CardData) deal.CardArray = code;
    } catch (const std::exception& error) {
        return std::string("the deal table cannot be loaded: ") + error.what();
    }
    return std::nullopt;
}

std::optional<std::string> ParseAds(std::string_view value, bool& ads) {
    // The flag keeps its earlier value when the text is refused.
    if (value != "on" && value != "off") return Quoted(value) + ": expected on or off";
    ads = value == "on";
    return std::nullopt;
}

// "2026-12-24T09:30": digits in place, and a real date and time of day.
std::optional<std::string> ParseNow(std::string_view text, std::optional<engine::Ticks>& now) {
    constexpr std::string_view Pattern = "dddd-dd-ddTdd:dd";
    // The length is compared first, which keeps the loop's index inside both texts.
    bool shaped = text.size() == Pattern.size();
    for (std::size_t i = 0; shaped && i < text.size(); ++i)
        shaped = Pattern[i] == 'd' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0 : text[i] == Pattern[i];
    // Relies on the shape check: each character is then a digit. For 2026-12-24T09:30, number(5,
    // 2) reads 1 and 2 and gives 12.
    const auto number = [text](std::size_t at, std::size_t length) {
        int value = 0;
        for (const char digit : text.substr(at, length)) value = value * 10 + (digit - '0');
        return value;
    };
    // Text of the wrong shape leaves all five numbers at 0, and the test on shaped below refuses
    // it.
    const int year = shaped ? number(0, 4) : 0, month = shaped ? number(5, 2) : 0, day = shaped ? number(8, 2) : 0;
    const int hour = shaped ? number(11, 2) : 0, minute = shaped ? number(14, 2) : 0;
    const engine::Ticks ticks = engine::MakeTicks(year, month, day, hour, minute);
    // A day past the month's end rolls into the next month: the round trip shows it.
    const engine::CivilTime civil = engine::ToCivil(ticks);
    // 2026-02-30 comes back as 2 March, so the month differs and the date is refused. Hour and
    // minute are tested directly, which makes 23:59 the latest time accepted.
    if (!shaped || year < 1 || civil.year != year || civil.month != month || civil.day != day || hour > 23 || minute > 59)
        return Quoted(text) + ": expected a date and time YYYY-MM-DDTHH:MM (2026-12-24T09:30)";
    now = ticks;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckRecordSet(std::string_view text) {
    // Default fields are enough here, so options can be checked without reading the loaded
    // records.
    const auto parsed = ParseSet(text, DefaultFields);
    if (const auto* error = std::get_if<std::string>(&parsed)) return *error;
    return std::nullopt;
}

std::optional<std::string> ApplyRecordSet(std::string_view text) {
    // Parsed again because the loaded record, not the defaults, now decides which fields exist and
    // what kind they hold.
    const auto parsed = ParseSet(text, [](const RecordSlot& record) { return record.read(); });
    if (const auto* error = std::get_if<std::string>(&parsed)) return *error;
    const RecordSet& set = std::get<RecordSet>(parsed);
    // The whole record is read, one field replaced and the whole written back, so the other fields
    // go through with their present values. This changes the record in memory and does not save
    // it.
    json fields = set.record->read();
    fields[set.field] = set.value;
    set.record->write(fields);
    return std::nullopt;
}

std::optional<std::string> ApplySettingSet(std::string_view text) {
    if (!engine::IsUtf8(text)) return std::string("the text is not UTF-8");
    const std::size_t equals = text.find('=');
    // The first equals sign splits the text, so a value may contain more of them: key=a=b stores
    // a=b. An empty key is refused.
    if (equals == std::string_view::npos || equals == 0) return "'" + std::string(text) + "' is not KEY=VALUE";
    const std::string_view key = text.substr(0, equals);
    const std::string_view value = text.substr(equals + 1);
    auto& settings = engine::SettingsStore::Instance();
    const auto number = engine::ParseInteger(value);
    // Only these exact lower-case words become switches. A whole number must also fit an int:
    // 2147483647 is stored as a number, 2147483648 as text.
    if (value == "true" || value == "false")
        settings.SetBool(key, value == "true");
    else if (number && *number >= INT_MIN && *number <= INT_MAX)
        settings.SetInt(key, static_cast<int>(*number));
    else
        settings.SetString(key, value);
    return std::nullopt;
}

json DumpRecords() {
    json records = json::object();
    for (const RecordSlot& record : Records()) records[std::string(record.key)] = record.read();
    return records;
}

// Each handler stores its value only after the check has passed, so a refused one leaves the
// options as they were. The closing true or false says whether the option may be repeated.
void RegisterGameOptions(const GameOptionHost& host, GameDriverOptions& options) {
    host.addOption("deal", "CODE",
                   "deals this 52-letter deal code once, outside the difficulty layers (headless: every new "
                   "Winning deal decodes it)",
                   [&options](std::string_view code) {
                       auto error = CheckDealCode(code);
                       if (!error) options.deal = std::string(code);
                       return error;
                   },
                   false);
    host.addOption("set", "RECORD.FIELD=VALUE", "sets a field of a saved record before start-up (game.Stage=5)",
                   [&options](std::string_view text) {
                       auto error = CheckRecordSet(text);
                       if (!error) options.sets.emplace_back(text);
                       return error;
                   },
                   true);
    host.addOption("set-setting", "KEY=VALUE", "sets a settings-store value before start-up (analytics_endpoint=URL)",
                   [&options](std::string_view text) -> std::optional<std::string> {
                       // The search comes first: text that contains an equals sign is not empty,
                       // so front() has a character to read.
                       if (text.find('=') == std::string_view::npos || text.front() == '=')
                           return "'" + std::string(text) + "' is not KEY=VALUE";
                       options.settings.emplace_back(text);
                       return std::nullopt;
                   },
                   true);
    host.addOption("ads", "on|off", "the ad stand-in (headless default: off)",
                   [&options](std::string_view value) { return ParseAds(value, options.ads); }, false);
    host.addOption("now", "YYYY-MM-DDTHH:MM", "the wall clock at start-up (headless default: 2026-01-01T12:00)",
                   [&options](std::string_view value) { return ParseNow(value, options.now); }, false);
}

std::optional<std::string> ApplyGameOptions(const GameDriverOptions& options) {
    // The clock is set before anything else, so the later steps already run under the chosen time.
    // The first error stops the pass, and what was applied before it stays applied.
    if (options.now) engine::Clock::Get().SetNow(*options.now);
    for (const std::string& setting : options.settings)
        if (auto error = ApplySettingSet(setting)) return "--set-setting: " + *error;
    for (const std::string& set : options.sets)
        if (auto error = ApplyRecordSet(set)) return "--set: " + *error;
    if (options.deal)
        if (auto error = ForceDealCode(*options.deal)) return "--deal: " + *error;
    return std::nullopt;
}

std::optional<std::string> StartGameScene(const GameDriverOptions& options) {
    if (auto error = ApplyGameOptions(options)) return error;
    // Only startDeal is passed on; the other code, deal, has already been written into the deal
    // table.
    GameScene::Build({.ads = options.ads, .dealCode = options.startDeal});
    return std::nullopt;
}

void RegisterGameDriver(const GameDriverHost& host) {
    host.addSection("records", DumpRecords);
    host.addSection("analytics", AnalyticsWiring::AnalyticsSection);
    host.addSection("deal", BoardDealSection);
    host.addSection("settings", [] { return json{{"leftHanded", LeftHandedTable::Stored()}}; });
    // Statistics are not among the record slots, so they can be dumped here but not changed with a
    // record set.
    host.addSection("stats", [] {
        json stats;
        to_json(stats, *DataManager::Instance().Stats);
        return stats;
    });
    host.addCommand("type", "type TEXT", [](const std::vector<std::string>& words) {
        engine::TextField* field = engine::TextField::Focused();
        if (!field) throw std::invalid_argument("type: no text field has the focus (tap one first)");
        std::string text;
        // The words are joined again with single spaces, so a and b type "a b".
        for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
        field->Type(text);
    });
    host.addCommand("back", "back", [](const std::vector<std::string>& words) {
        if (!words.empty()) throw std::invalid_argument("back takes no arguments");
        GameScene::OnBack();
    });
    // The host is captured by value, because the reference given to this function may be gone when
    // the command runs.
    host.addCommand("autoplay", "autoplay", [host](const std::vector<std::string>& words) {
        if (!words.empty()) throw std::invalid_argument("autoplay takes no arguments");
        // The temporary host lives until the call returns, which is as long as the player inside
        // holds a reference to it.
        const AutoplayReport report = Autoplay({host.gestures, host.advance});
        // Printing is optional. An autoplay that throws prints no report; its message goes to the
        // command's caller.
        if (host.print)
            host.print({{"autoplay",
                         {{"moves", report.moves}, {"plans", report.plans}, {"collected", report.collected}, {"won", report.won}}}});
    });
}
