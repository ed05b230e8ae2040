/*
 * Checks how text resources are found under a root folder and how the JSON helpers read values,
 * above all the wording and position in their errors. The resource tests share a fixture that
 * points the process-wide root at a temporary folder, so files are written there first and then
 * loaded through Resources. The JSON tests need no files: they hand text or parsed values straight
 * to the helpers. Failures are expected as ResourceError; an exception of another type passes the
 * catch and fails the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/io/TempFolder.h"

using namespace engine;
using nlohmann::json;
using testing::HasSubstr;

namespace {

// Holds a number, a text, a list and a flag, so that field errors can be provoked for different
// kinds. The member names double as the JSON keys.
struct LevelRecord {
    int Level = 0;
    std::string Name;
    std::vector<int> Rewards;
    bool Locked = false;
};
// The generated from_json reads each listed member with at(), so a missing key throws instead of
// leaving the default. It must stand in the record's own namespace to be found by
// argument-dependent lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelRecord, Level, Name, Rewards, Locked)

class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        // The root is shared by the whole process, so TearDown has to reset it; the folder member
        // still exists at that point.
        Resources::SetRoot(root.path());
        std::filesystem::create_directories(root.path() / "Json/Config");
    }
    void TearDown() override { Resources::ResetRoot(); }
    // Creates no folders, so the parent must exist already, which is why SetUp makes Json/Config.
    // The temporary stream closes at the end of the statement, and the text can be loaded right
    // after.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root.path() / relative, std::ios::binary) << text;
    }

    TempFolder root;
};

TEST_F(ResourcesTest, LoadTextTriesJsonThenTxtThenTheExactPath) {
    Write("Json/Config/both.json", "json wins");
    Write("Json/Config/both.txt", "txt loses");
    Write("Json/Config/plain.txt", "only txt");
    Write("Json/Config/exact.bin", "exact name");
    // Both files exist for this name, so the answer shows that .json goes before .txt. For
    // exact.bin neither suffixed form exists, and the name is taken as it stands.
    EXPECT_EQ(Resources::LoadText("Json/Config/both"), "json wins");
    EXPECT_EQ(Resources::LoadText("Json/Config/plain"), "only txt");
    EXPECT_EQ(Resources::LoadText("Json/Config/exact.bin"), "exact name");
    EXPECT_EQ(Resources::Locate("Json/Config/plain"), root.path() / "Json/Config/plain.txt");
}

TEST_F(ResourcesTest, MissingResourceNamesThePathAndTheRoot) {
    try {
        (void)Resources::LoadText("Json/Config/Core/nothing");
        FAIL() << "no error";
    } catch (const ResourceError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Json/Config/Core/nothing"));
        EXPECT_THAT(e.what(), HasSubstr(root.path().string()));
    }
}

TEST_F(ResourcesTest, RootFoundFromTheExecutableIsTheShippedAssetsFolder) {
    // Drops the root from SetUp, so that Root() has to find a folder by itself.
    Resources::ResetRoot();
    const auto saved = std::getenv("SOLITAIRE_ASSETS");
    unsetenv("SOLITAIRE_ASSETS");
    // Two spellings of one folder, through .. or a symbolic link, compare unequal as paths, so
    // both sides are normalised first.
    EXPECT_EQ(std::filesystem::weakly_canonical(Resources::Root()),
              std::filesystem::weakly_canonical(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets"));
    // Root() has answered once already, so this also shows that a variable set later still takes
    // effect.
    setenv("SOLITAIRE_ASSETS", root.path().c_str(), 1);
    EXPECT_EQ(Resources::Root(), root.path());
    if (saved) setenv("SOLITAIRE_ASSETS", saved, 1); else unsetenv("SOLITAIRE_ASSETS");
}

TEST(JsonTest, MalformedTextNamesSourceLineAndColumn) {
    const struct {
        std::string text;
        std::string where;
    } cases[] = {
        {"{\"a\": tru}", "cfg:1:"},
        {"[\n  1,\n  2,,\n]", "cfg:3:"},
        {"{\n\"a\": 1\n", "cfg:3:"},
        {"", "cfg:1:1:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)ParseJson(c.text, "cfg");
            FAIL() << "no error";
        } catch (const ResourceError& e) {
            EXPECT_THAT(e.what(), testing::StartsWith(c.where));
            // The library starts its own messages with a json.exception tag, which must not reach
            // the reader of the error.
            EXPECT_THAT(e.what(), testing::Not(HasSubstr("json.exception")));
        }
    }
}

TEST(JsonTest, ColumnCountsFromTheStartOfTheFaultyLine) {
    try {
        (void)ParseJson("{\n  \"key\": @\n}", "cfg");
        FAIL() << "no error";
    } catch (const ResourceError& e) {
        EXPECT_THAT(e.what(), testing::StartsWith("cfg:2:10:"));
    }
}

TEST(JsonTest, NestingIsReadUpToTheLimitAndRefusedBeyondIt) {
    for (const auto& [open, close] : {std::pair{'[', ']'}, std::pair{'{', '}'}}) {
        SCOPED_TRACE(std::string(1, open));
        // Builds text of exactly the given depth. Depth 2 gives [[]] for arrays and {"a":{"a":1}}
        // for objects, which need a value in the innermost pair to be valid.
        const auto nested = [&](int depth) {
            std::string text;
            for (int i = 0; i < depth; ++i) text += open == '{' ? R"({"a":)" : "[";
            return text + (open == '{' ? "1" : "") + std::string(depth, close);
        };
        // The limit itself is still accepted; one level more is the first depth refused.
        EXPECT_NO_THROW((void)ParseJson(nested(MaxJsonDepth), "cfg"));
        try {
            (void)ParseJson(nested(MaxJsonDepth + 1), "cfg");
            FAIL() << "no error";
        } catch (const ResourceError& e) {
            EXPECT_THAT(e.what(), testing::StartsWith("cfg: nested deeper than"));
        }
    }
}

TEST(JsonTest, FromJsonArrayReadsRecordsByFieldName) {
    // The keys come in a different order in each record and the first has an unknown one, so
    // matching goes by name and extras are ignored.
    const auto records = FromJsonArray<LevelRecord>(
        json::parse(R"([{"Name": "one", "Level": 1, "Rewards": [5], "Locked": true, "Extra": 0},
                        {"Level": 2, "Name": "two", "Rewards": [], "Locked": false}])"),
        "levels");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Name, "one");
    EXPECT_EQ(records[0].Rewards, std::vector<int>{5});
    EXPECT_TRUE(records[0].Locked);
    EXPECT_EQ(records[1].Level, 2);
}

TEST(JsonTest, FromJsonArrayErrorsNameTheRecordAndTheField) {
    // The number in brackets is the record's index from 0, so the fault in the second record is
    // reported as levels[1]. An input that is no array has no index to name.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {R"([{"Name": "x", "Rewards": [], "Locked": false}])", "levels[0]: field 'Level' is missing"},
        {R"([{"Level": 1, "Name": "a", "Rewards": [], "Locked": false},
             {"Level": "2", "Name": "b", "Rewards": [], "Locked": false}])",
         "levels[1]: field 'Level' must be a number, but is text"},
        {R"([{"Level": 1, "Name": "a", "Rewards": [1, "2"], "Locked": false}])",
         // An empty default list says nothing about its elements: the reader's own words remain.
         "levels[0]: type must be number, but is string"},
        {R"([{"Level": 1, "Name": "a", "Rewards": 3, "Locked": false}])",
         "levels[0]: field 'Rewards' must be a list, but is a number"},
        {R"([7])", "levels[0]: the record must be an object, but is a number"},
        {R"({"Level": 1})", "levels: expected an array, found object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)FromJsonArray<LevelRecord>(json::parse(c.text), "levels");
            FAIL() << "no error";
        } catch (const ResourceError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(JsonTest, FindMemberIsTheMemberOrNull) {
    const json record = json::parse(R"({"error": "bad line", "nested": {"inner": 1}, "none": null})");
    const json list = json::array({"error"});
    const json text = "error";
    const json nothing;
    // The values are held by reference and the results compared as addresses, so FindMember must
    // return a pointer into the value it was given, not to a copy. A member holding null therefore
    // differs from a missing one, which gives nullptr.
    const struct {
        const char* what;
        const json& value;
        const char* key;
        const json* found;
    } cases[] = {
        {"a member", record, "error", &record["error"]},
        {"a member whose value is null", record, "none", &record["none"]},
        {"a missing member", record, "errors", nullptr},
        {"a member of a member", record, "inner", nullptr},
        {"an array", list, "error", nullptr},
        {"a text", text, "error", nullptr},
        {"null", nothing, "error", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindMember(c.value, c.key), c.found);
    }
}

}  // namespace
