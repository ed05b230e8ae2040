/*
 * Checks that saved data survives interrupted writes, damaged files and reopening. The fixture
 * sends Storage to a temporary folder and resets the two shared stores around each test, so that
 * they open their files there. Resetting a store, or building a second SaveStore on the same file,
 * stands in for a restart: what it then returns must have come from disk. LogCapture counts the
 * complaints, since failures in this layer are reported by a false result and a log line, not by
 * an exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/LogCapture.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveStore.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/Storage.h"
#include "engine/io/TempFolder.h"

using namespace engine;
using nlohmann::json;
using testing::HasSubstr;

namespace {

void WriteFile(const std::filesystem::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

// Returns bare names in sorted order, because directory_iterator promises no order.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    return files;
}

class StorageTest : public testing::Test {
protected:
    void SetUp() override {
        // The folder is set before the stores are reset, so a store opened afterwards takes its
        // path from it. TearDown drops the stores first, then the folder.
        Storage::SetFolder(folder.path());
        SaveStore::Reset();
        SettingsStore::Reset();
    }
    void TearDown() override {
        SaveStore::Reset();
        SettingsStore::Reset();
        Storage::ResetFolder();
    }
    std::filesystem::path SaveFile() const { return folder.path() / "save.json"; }

    TempFolder folder;
};

TEST_F(StorageTest, SaveStoreKeepsRecordsAcrossReopening) {
    const json game = {{"Stage", 3}, {"QLayerProcess", {{"1", 2}}}, {"DynamicSeqs", {0, 0, 0, 0, 0}}};
    EXPECT_TRUE(SaveStore::Instance().Set("game", game));
    EXPECT_TRUE(SaveStore::Instance().Set("theme", {{"CardDesk", 2}}));
    // Forgets the records in memory, so the checks below read what Set wrote.
    SaveStore::Reset();

    auto& store = SaveStore::Instance();
    EXPECT_EQ(store.file(), SaveFile());
    EXPECT_TRUE(store.Has("game"));
    EXPECT_FALSE(store.Has("stage"));
    EXPECT_EQ(store.Get("game"), game);
    EXPECT_EQ(store.Get("stage"), std::nullopt);
    EXPECT_THAT(store.Keys(), testing::UnorderedElementsAre("game", "theme"));

    EXPECT_TRUE(store.Remove("theme"));
    // A second store on the same file sees the removal, so Remove writes at once and needs no
    // separate Save.
    EXPECT_EQ(SaveStore(SaveFile()).Keys(), std::vector<std::string>{"game"});
}

TEST_F(StorageTest, InterruptedWriteLeavesTheOldContent) {
    SaveStore store(SaveFile());
    ASSERT_TRUE(store.Set("game", {{"Stage", 1}}));
    // Must match byte for byte what the store writes, because the stopping points are computed
    // from its length. It is 35 bytes long, which gives stops after 0, 17 and 34 bytes; the last
    // lacks just the final newline.
    const std::string newContent = json{{"game", {{"Stage", 2}}}}.dump(2) + "\n";

    for (std::size_t stopAfter : {std::size_t{0}, newContent.size() / 2, newContent.size() - 1}) {
        SCOPED_TRACE("stopped after " + std::to_string(stopAfter) + " bytes");
        LogCapture log;
        Storage::FailNextWriteAfter(stopAfter);
        EXPECT_FALSE(store.Set("game", {{"Stage", 2}}));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_THAT(log.lines[0].text, HasSubstr(SaveFile().string()));

        // What a restart would see: the old record, and the torn temporary file ignored.
        EXPECT_EQ(SaveStore(SaveFile()).Get("game"), (json{{"Stage", 1}}));
        // The new content goes to a .tmp file beside the real one, which is replaced only after a
        // complete write. The torn file has exactly the bytes let through, even when that is none.
        EXPECT_EQ(std::filesystem::file_size(SaveFile().string() + ".tmp"), stopAfter);
    }

    // The store still holds the new value in memory and writes it on the next try.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SaveStore(SaveFile()).Get("game"), (json{{"Stage", 2}}));
    // A successful write leaves no temporary file, including the torn one from before.
    EXPECT_FALSE(std::filesystem::exists(SaveFile().string() + ".tmp"));
}

// The browser copies a written file to lasting storage from the hook: it must hear of every
// finished write, with the file's final name, and of no torn one.
TEST_F(StorageTest, WrittenHookHearsOfFinishedWritesOnly) {
    std::vector<std::filesystem::path> written;
    Storage::SetWrittenHook([&written](const std::filesystem::path& file) { written.push_back(file); });
    SaveStore store(SaveFile());
    ASSERT_TRUE(store.Set("game", {{"Stage", 1}}));
    EXPECT_EQ(written, std::vector<std::filesystem::path>{SaveFile()});
    {
        LogCapture log;
        Storage::FailNextWriteAfter(3);
        EXPECT_FALSE(store.Set("game", {{"Stage", 2}}));
    }
    // Still 1: the torn write was not announced.
    EXPECT_EQ(written.size(), 1u);
    // An empty function removes the hook. The lambda refers to a local vector, so it must not stay
    // installed after this test.
    Storage::SetWrittenHook({});
    ASSERT_TRUE(store.Set("game", {{"Stage", 3}}));
    EXPECT_EQ(written.size(), 1u);
}

TEST_F(StorageTest, UnreadableFileIsMovedAsideWithOneLogLine) {
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"malformed JSON", R"({"game": {"Stage": 1)"},
        {"not an object", "[1, 2, 3]"},
        {"empty file", ""},
        // Read as a valid object before, then copied by recursion until the stack ran out, at
        // every start-up.
        {"nested 50,000 levels deep", R"({"game": )" + std::string(50000, '[') + std::string(50000, ']') + "}"},
        // Found by fuzzing: the parser's out-of-range error escaped the reader and ended the game
        // at every start-up.
        {"a number past the range of a double", R"({"game": {"Stage": 1e999}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case, because the checks below count the files in it.
        TempFolder own;
        const auto file = own.path() / "save.json";
        WriteFile(file, c.content);

        LogCapture log;
        SaveStore store(file);
        // The damaged file does not stop the store from opening: it starts empty and logs one
        // error that names both the old and the new file name.
        EXPECT_TRUE(store.Keys().empty());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        EXPECT_THAT(log.lines[0].text, HasSubstr(file.string()));

        const auto files = FilesIn(own.path());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_THAT(files[0].string(), testing::StartsWith("save.json.corrupt-"));
        EXPECT_THAT(log.lines[0].text, HasSubstr(files[0].string()));
        // The bytes must be unchanged, so that the player's data can still be examined or rescued.
        EXPECT_EQ(ReadTextFile(own.path() / files[0]), c.content);

        // Writing afterwards creates a fresh file and keeps the moved one.
        EXPECT_TRUE(store.Set("game", 1));
        EXPECT_EQ(FilesIn(own.path()).size(), 2u);
    }
}

TEST_F(StorageTest, MovingAsideNeverReplacesAnEarlierCopy) {
    const auto file = folder.path() / "settings.json";
    std::vector<std::filesystem::path> moved;
    // The two moves follow each other at once, so the chosen name has to be unique even then; a
    // rename onto an existing file would replace it.
    for (const char* content : {"first {", "second {"}) {
        WriteFile(file, content);
        const auto aside = Storage::MoveAside(file);
        ASSERT_TRUE(aside.has_value());
        moved.push_back(*aside);
    }
    EXPECT_NE(moved[0], moved[1]);
    EXPECT_TRUE(std::filesystem::exists(moved[0]));
    EXPECT_TRUE(std::filesystem::exists(moved[1]));
}

TEST_F(StorageTest, MissingFileStartsEmptyWithoutComplaint) {
    // Opened before the first Instance() call, since that is when a store reads its file. A
    // missing file is the normal first start and no error.
    LogCapture log;
    EXPECT_EQ(SettingsStore::Instance().GetString("anything", "default"), "default");
    EXPECT_TRUE(SaveStore::Instance().Keys().empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StorageTest, SettingsRoundTrip) {
    auto& settings = SettingsStore::Instance();
    EXPECT_EQ(settings.file(), folder.path() / "settings.json");
    settings.SetString("name", "Ünïcode ✓");
    settings.SetInt("variant_name", 2);
    settings.SetInt("negative", -7);
    settings.SetFloat("volume", 0.25f);
    settings.SetBool("sound", true);
    settings.SetString("gone", "x");
    settings.DeleteKey("gone");
    // No save is requested between the setters and this reset, so the values must have reached the
    // file without one.
    SettingsStore::Reset();

    const auto& reread = SettingsStore::Instance();
    EXPECT_EQ(reread.GetString("name"), "Ünïcode ✓");
    EXPECT_EQ(reread.GetInt("variant_name"), 2);
    EXPECT_EQ(reread.GetInt("negative"), -7);
    EXPECT_FLOAT_EQ(reread.GetFloat("volume"), 0.25f);
    EXPECT_TRUE(reread.GetBool("sound"));
    EXPECT_FALSE(reread.HasKey("gone"));
    EXPECT_TRUE(reread.HasKey("sound"));
}

TEST_F(StorageTest, SettingsOfAnotherKindGiveTheDefault) {
    auto& settings = SettingsStore::Instance();
    settings.SetString("text", "12");
    settings.SetInt("whole", 3);
    settings.SetFloat("decimal", 1.5f);
    settings.SetBool("switch", true);

    // Nothing is converted on the way to a whole number: the text "12" is not parsed, 1.5 is not
    // cut to 1 and true does not count as 1.
    EXPECT_EQ(settings.GetInt("text", -1), -1);
    EXPECT_EQ(settings.GetInt("decimal", -1), -1);
    EXPECT_EQ(settings.GetInt("switch", -1), -1);
    EXPECT_EQ(settings.GetString("whole", "d"), "d");
    EXPECT_FALSE(settings.GetBool("whole", false));
    // The one conversion allowed here: a whole number may be read as a float, since a setting of
    // 3.0 and one of 3 mean the same.
    EXPECT_FLOAT_EQ(settings.GetFloat("whole", -1), 3.0f);
    EXPECT_FLOAT_EQ(settings.GetFloat("text", -1), -1.0f);
    EXPECT_EQ(settings.GetInt("missing", 42), 42);
}

TEST_F(StorageTest, FolderComesFromTheSetterBeforeTheEnvironment) {
    TempFolder fromEnvironment;
    // Names a folder that does not exist yet; Folder() has to create it when the variable is used.
    setenv("SOLITAIRE_SAVE_DIR", (fromEnvironment.path() / "nested").c_str(), 1);
    EXPECT_EQ(Storage::Folder(), folder.path());
    // With the setter's folder gone, the variable decides.
    Storage::ResetFolder();
    EXPECT_EQ(Storage::Folder(), fromEnvironment.path() / "nested");
    EXPECT_TRUE(std::filesystem::is_directory(fromEnvironment.path() / "nested"));
    unsetenv("SOLITAIRE_SAVE_DIR");
}

}  // namespace
