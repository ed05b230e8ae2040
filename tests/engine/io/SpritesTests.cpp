/*
 * Checks the index that maps sprite names to rectangles in atlas pictures, and the counting of
 * which atlases are in use. The fixture loads a small index in which two atlases share a sprite
 * name, because a plain name is resolved through the set of required atlases: Require and Release
 * change what the same lookup returns. Separate tests cover a malformed index, the shared instance
 * that loads from the baked folder, and the lookup meant for drawing, which explains a refusal in
 * text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/LogCapture.h"
#include "engine/io/BakedAssets.h"
#include "engine/io/ResourceError.h"
#include "engine/io/Sprites.h"
#include "engine/io/TempFolder.h"

using namespace engine;
using nlohmann::json;
using testing::HasSubstr;

namespace {

// Two card-face sets sharing a sprite name, and a desk atlas.
const json Index = json::parse(R"({"atlases": {
    "poker_1": {"image": "poker_1.png", "width": 512, "height": 256,
                "sprites": {"CARD_Heart_10": {"x": 0, "y": 0, "w": 144, "h": 200},
                            "CARD_Spade_1": {"x": 144, "y": 0, "w": 144, "h": 200}}},
    "poker_2": {"image": "poker_2.png", "width": 256, "height": 256,
                "sprites": {"CARD_Heart_10": {"x": 10, "y": 20, "w": 144, "h": 200}}},
    "desk": {"image": "desk.png", "width": 1080, "height": 1920,
             "sprites": {"desk_bg_5": {"x": 0, "y": 0, "w": 1080, "h": 1920}}}}})");

class SpritesTest : public testing::Test {
protected:
    // The index arrives already parsed and the tests make no pictures, so loading must not depend
    // on the image files. The folder is joined to each image name and the last argument names the
    // source in errors.
    void SetUp() override { sprites.LoadIndex(Index, "/baked/atlas", "index.json"); }
    Sprites sprites;
};

TEST_F(SpritesTest, FindsSpritesByPlainAndQualifiedName) {
    const auto& desk = sprites.Find("desk_bg_5");
    EXPECT_EQ(desk.atlas, "desk");
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(desk.rect, (PixelRect{0, 0, 1080, 1920}));
    EXPECT_EQ(sprites.Find("poker_2/CARD_Heart_10").rect, (PixelRect{10, 20, 144, 200}));
    // Compares addresses: both forms must lead to the same stored entry, not to equal copies.
    EXPECT_EQ(&sprites.Find("poker_1", "CARD_Spade_1"), &sprites.Find("CARD_Spade_1"));
    EXPECT_EQ(sprites.FindAtlas("poker_2")->image, std::filesystem::path("/baked/atlas/poker_2.png"));
    EXPECT_EQ(sprites.FindAtlas("poker_2")->width, 256);
}

TEST_F(SpritesTest, UnknownSpriteIsAnErrorNamingIt) {
    // An unknown name, an unknown atlas, and a known atlas without that sprite. The last must not
    // fall back to another atlas that does have the name.
    for (const char* name : {"desk_bg_99", "poker_9/CARD_Heart_10", "desk/CARD_Heart_10"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(sprites.TryFind(name), nullptr);
        try {
            (void)sprites.Find(name);
            FAIL() << "no error";
        } catch (const ResourceError& e) {
            EXPECT_THAT(e.what(), HasSubstr(std::string("unknown sprite '") + name + "'"));
        }
    }
}

TEST_F(SpritesTest, SharedNameResolvesToTheOneRequiredAtlas) {
    // With neither atlas required nothing decides between the two, so the error lists both
    // candidates.
    try {
        (void)sprites.Find("CARD_Heart_10");
        FAIL() << "no error";
    } catch (const ResourceError& e) {
        EXPECT_THAT(e.what(), HasSubstr("poker_1, poker_2"));
    }
    sprites.Require("poker_2");
    EXPECT_EQ(sprites.Find("CARD_Heart_10").atlas, "poker_2");
    // Now both owners are required and the name is ambiguous again; releasing one leaves a single
    // owner to choose.
    sprites.Require("poker_1");
    EXPECT_EQ(sprites.TryFind("CARD_Heart_10"), nullptr);
    sprites.Release("poker_2");
    EXPECT_EQ(sprites.Find("CARD_Heart_10").atlas, "poker_1");
}

TEST_F(SpritesTest, RequiredAtlasesAreCounted) {
    // The generation changes when the set of required atlases changes, so a holder of the old
    // number can tell that it is out of date.
    const auto start = sprites.RequiredGeneration();
    sprites.Require("desk");
    sprites.Require("desk");
    sprites.Require("poker_1");
    const auto afterRequire = sprites.RequiredGeneration();
    EXPECT_NE(afterRequire, start);
    // Required twice, desk is still listed once.
    EXPECT_EQ(sprites.RequiredAtlases(), (std::vector<std::string>{"desk", "poker_1"}));

    sprites.Release("desk");
    EXPECT_TRUE(sprites.IsRequired("desk"));
    // The count went from 2 to 1, so the set is the same and the generation must not move. The
    // next release takes it to 0 and does move it.
    EXPECT_EQ(sprites.RequiredGeneration(), afterRequire);
    sprites.Release("desk");
    sprites.Release("desk");  // one release too many changes nothing
    EXPECT_FALSE(sprites.IsRequired("desk"));
    EXPECT_NE(sprites.RequiredGeneration(), afterRequire);

    // Opened after the releases, so the one line counted below belongs to the unknown atlas, which
    // is logged and not thrown.
    LogCapture log;
    sprites.Require("no_such_atlas");
    EXPECT_FALSE(sprites.IsRequired("no_such_atlas"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0].text, HasSubstr("no_such_atlas"));
}

TEST_F(SpritesTest, MalformedIndexNamesTheEntryAndKeepsTheOldIndex) {
    // Each text is valid JSON, so the errors come from LoadIndex. They lack, in turn, the atlases
    // object, a sprite's h, an atlas image and an atlas width.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {R"({"sprites": {}})", "bad.json: expected"},
        {R"({"atlases": {"a": {"image": "a.png", "width": 1, "height": 1, "sprites": {"s": {"x": 0, "y": 0, "w": 1}}}}})",
         "bad.json atlas 'a' sprite 's': 'h' must be a whole number"},
        {R"({"atlases": {"b": {"width": 1, "height": 1, "sprites": {}}}})", "bad.json atlas 'b': an atlas needs"},
        {R"({"atlases": {"c": {"image": "c.png", "height": 1, "sprites": {}}}})", "bad.json atlas 'c': 'width'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            sprites.LoadIndex(json::parse(c.text), "/x", "bad.json");
            FAIL() << "no error";
        } catch (const ResourceError& e) {
            EXPECT_THAT(e.what(), testing::StartsWith(c.message));
        }
        // A sprite of the fixture's index must survive each failed load, so a new index may
        // replace the old one only once it has been read completely.
        EXPECT_NE(sprites.TryFind("desk_bg_5"), nullptr);
    }
}

TEST(SpritesSharedTest, LoadsTheBakedIndexAndReportsAMissingOne) {
    TempFolder baked;
    BakedAssets::SetFolder(baked.path());
    // Drops an instance left from earlier, so that the next Get loads from the folder just set.
    Sprites::Reset();
    {
        LogCapture log;
        // A missing index is no exception here: the instance is empty and one log line names the
        // file.
        EXPECT_TRUE(Sprites::Get().AtlasNames().empty());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_THAT(log.lines[0].text, HasSubstr((baked.path() / "atlas" / "index.json").string()));
    }
    std::filesystem::create_directories(baked.path() / "atlas");
    std::ofstream(baked.path() / "atlas" / "index.json") << Index.dump();
    // Without this the empty instance from the block above would be asked again, not the index
    // just written.
    Sprites::Reset();
    EXPECT_EQ(Sprites::Get().Find("desk_bg_5").atlas, "desk");
    EXPECT_EQ(Sprites::Get().FindAtlas("desk")->image, baked.path() / "atlas" / "desk.png");
    // Leaves no instance built from the temporary folder for later tests.
    Sprites::Reset();
    BakedAssets::ResetFolder();
}

}  // namespace

TEST_F(SpritesTest, DrawableOnlyFromARequiredAtlasWithTheReasonOtherwise) {
    // With this one atlas required, the shared name resolves to poker_2 even when unqualified. A
    // sprite that exists elsewhere is refused with its atlas named, while one that exists nowhere
    // gets the more general reason.
    sprites.Require("poker_2");
    struct Case {
        const char* name;
        const char* atlas;   // of the drawable sprite, or nullptr
        const char* reason;  // part of the problem otherwise
    };
    const Case cases[] = {
        {"poker_2/CARD_Heart_10", "poker_2", nullptr},
        {"CARD_Heart_10", "poker_2", nullptr},
        {"desk_bg_5", nullptr, "its atlas \"desk\" is not required"},
        {"poker_1/CARD_Spade_1", nullptr, "its atlas \"poker_1\" is not required"},
        {"desk_bg_99", nullptr, "not in any required atlas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        const SpriteRef* sprite = sprites.FindDrawable(c.name, problem);
        if (c.atlas) {
            // ASSERT and not EXPECT, because the next line reads through the pointer.
            ASSERT_NE(sprite, nullptr) << problem;
            EXPECT_EQ(sprite->atlas, c.atlas);
        } else {
            EXPECT_EQ(sprite, nullptr);
            EXPECT_THAT(problem, HasSubstr(c.reason));
            EXPECT_THAT(problem, HasSubstr(c.name));
        }
    }
}
