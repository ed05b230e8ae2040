#pragma once
// Small configuration tables for tests: a valid minimal set that each test edits where it matters.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "deal/Configs.h"
#include "engine/io/ResourceError.h"

inline constexpr std::string_view IdentityCode = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// One layout as the layout table spells it: the 52 cards face down in the stock, or `stock`.
inline nlohmann::json StockLayout(std::vector<int> stock = {}) {
    if (stock.empty())
        for (int id = 0; id < 52; ++id) stock.push_back(id);
    nlohmann::json tokens = nlohmann::json::array();
    for (const int id : stock) tokens.push_back({{"Id", id}, {"Flip", false}});
    return {{"PlayZone", nlohmann::json::array()}, {"ResultZone", nlohmann::json::array()}, {"HideZone", {tokens}}};
}

struct ConfigTables {
    std::map<std::string, std::string, std::less<>> texts;

    // Every deal id 1001-1837 (the identity code), one roulette segment, two levels, one layer row,
    // one activation count, one layout with the whole pack face down in the stock.
    ConfigTables() {
        nlohmann::json deals = nlohmann::json::array();
        for (int id = 1001; id <= 1837; ++id) deals.push_back({{"ID", id}, {"CardArray", IdentityCode}});
        SetRows("carddata", deals);
        Set("roulette", R"([{"ID":1,"Reward":{"Id":1,"Count":50},"Icon":"prop_exp","Weight":1}])");
        Set("levelup", R"([{"ID":1,"Exp":300},{"ID":2,"Exp":340}])");
        Set("dynamic", R"([{"ID":1,"BeginIndex":1001,"EndIndex":1001,"NewbieCount":0,"WinCount":3,"FailCount":2}])");
        Set("activatecount", R"([{"ID":1,"Count":3}])");
        texts[std::string(Configs::PuzzleLevels)] = nlohmann::json::array({StockLayout()}).dump();
    }

    // Replaces the core table `name` ("dynamic", ...) with `text`.
    ConfigTables& Set(std::string_view name, std::string_view text) {
        texts[std::string(Configs::CoreFolder) + std::string(name)] = std::string(text);
        return *this;
    }
    ConfigTables& SetRows(std::string_view name, const nlohmann::json& rows) { return Set(name, rows.dump()); }

    [[nodiscard]] Configs::TextSource Source() const {
        return [texts = texts](std::string_view path) {
            const auto found = texts.find(path);
            if (found == texts.end()) throw engine::ResourceError("no text resource " + std::string(path));
            return found->second;
        };
    }

    [[nodiscard]] std::unique_ptr<Configs> Load() const {
        auto configs = std::make_unique<Configs>();
        configs->Init(Source());
        return configs;
    }

    // Loads these tables and makes them the game's.
    void Install() const { Configs::Reset(Load()); }
};

// A layer row as the dynamic table spells it.
inline nlohmann::json DynamicRow(int id, int begin, int end, int newbie, int win, int fail) {
    return {{"ID", id}, {"BeginIndex", begin}, {"EndIndex", end}, {"NewbieCount", newbie}, {"WinCount", win}, {"FailCount", fail}};
}
