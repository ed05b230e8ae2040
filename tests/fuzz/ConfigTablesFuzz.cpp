// Each configuration table's reader: the first byte picks the table, the rest is its text; the
// other tables are small valid ones. A table either loads, passing every check, or is refused
// with a ConfigError; nothing else may happen.
#include <array>

#include "FuzzInput.h"
#include "deal/ConfigError.h"
#include "deal/ConfigTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const std::array<std::string, 6> tables = {
        std::string(Configs::CoreFolder) + "carddata",  std::string(Configs::CoreFolder) + "roulette",
        std::string(Configs::CoreFolder) + "levelup",   std::string(Configs::CoreFolder) + "dynamic",
        std::string(Configs::CoreFolder) + "activatecount", std::string(Configs::PuzzleLevels)};
    // Two deals rather than the fixture's 837 keep each run short.
    static const ConfigTables base = [] {
        ConfigTables small;
        small.Set("carddata", R"([{"ID": 1001, "CardArray": "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"},
                                  {"ID": 1002, "CardArray": "ZYXWVUTSRQPONMLKJIHGFEDCBAzyxwvutsrqponmlkjihgfedcba"}])");
        return small;
    }();
    ConfigTables config = base;
    config.texts[tables[data[0] % tables.size()]] = std::string(AsText(data + 1, size - 1));
    try {
        (void)config.Load();
    } catch (const ConfigError&) {
    }
    return 0;
}
