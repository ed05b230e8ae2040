// Atlas pictures follow the sprite index's required set, and pictures or sprites that cannot be
// drawn are reported once by name.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "DemoScene.h"
#include "app/Screenshot.h"
#include "app/SdlLibraries.h"
#include "app/SdlRenderer.h"
#include "engine/io/Log.h"
#include "support/LogCapture.h"
#include "engine/io/Sprites.h"

namespace {

// Each test starts with the "demo" atlas required once, through atlas_, and nothing loaded until
// the first frame. The members build on one another in the order they are declared.
class AtlasTexturesTest : public ::testing::Test {
protected:
    // A frame that draws nothing is still enough for the renderer to bring its atlases in line
    // with the required set.
    void Frame() {
        renderer_.BeginFrame({1080, 1920});
        renderer_.EndFrame();
    }
    void DrawSprite(std::string_view sprite) {
        renderer_.BeginFrame({1080, 1920});
        renderer_.DrawImage(
            {.sprite = sprite, .color = engine::Color::White(), .corners = app::RectCorners({0, 0, 10, 10})});
        renderer_.EndFrame();
    }
    // Counts lines, not occurrences, so a line holding the text twice counts once.
    [[nodiscard]] int LinesMentioning(std::string_view text) const {
        const std::vector<std::string> lines = log_.Texts();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [text](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    apptest::FreshEngine engine_;
    app::SdlLibraries libraries_{{}};
    apptest::DemoAtlas atlas_;
    app::OffscreenTarget target_{108, 192};
    app::SdlRenderer renderer_{target_.renderer()};
    // Made after the fresh engine, whose reset drops the log's sink.
    LogCapture log_;
};

// Requirements are counted: Require takes the count from 1 to 2, the first Release back to 1 and
// the second to 0, and only then does the next frame free the atlas.
TEST_F(AtlasTexturesTest, LoadsWhatIsRequiredAndFreesWhatIsReleased) {
    Frame();
    EXPECT_NE(renderer_.atlases().Find("demo"), nullptr);
    engine::Sprites::Get().Require("demo");
    engine::Sprites::Get().Release("demo");
    Frame();
    EXPECT_NE(renderer_.atlases().Find("demo"), nullptr) << "still required once";
    engine::Sprites::Get().Release("demo");
    Frame();
    EXPECT_EQ(renderer_.atlases().Find("demo"), nullptr);
    EXPECT_EQ(renderer_.atlases().loadedCount(), 0u);
}

TEST_F(AtlasTexturesTest, SpritesThatCannotBeDrawnAreReportedOnce) {
    DrawSprite("nothing_like_it");
    DrawSprite("nothing_like_it");
    // The quotes are part of the search, so only a line giving the whole name in quotes counts.
    EXPECT_EQ(LinesMentioning("\"nothing_like_it\""), 1);

    // Takes the count to zero, so the sprite's atlas is known but not required, which has its own
    // message.
    engine::Sprites::Get().Release("demo");
    DrawSprite("demo/green");
    EXPECT_EQ(LinesMentioning("its atlas \"demo\" is not required"), 1);
}

TEST_F(AtlasTexturesTest, ABrokenPictureIsReportedByPathAndNotRetried) {
    const auto picture = atlas_.folder() / "atlas" / "demo.png";
    // Written before the first frame, so the first load already meets the bad data. The temporary
    // stream closes at the end of the statement, which puts the text on disk before the frame
    // reads it.
    std::ofstream(picture, std::ios::trunc) << "not a picture";
    Frame();
    engine::Sprites::Get().Require("demo");  // a new generation, so the set is synced again
    Frame();
    EXPECT_EQ(renderer_.atlases().Find("demo"), nullptr);
    // One line after two frames shows that the second sync did not try the picture again.
    EXPECT_EQ(LinesMentioning(picture.string()), 1);
}

// The check stands in for a picture still on its way; its answer is switched by hand, so the test
// needs no real waiting.
TEST_F(AtlasTexturesTest, APictureNotYetAtHandWaitsSilentlyAndLoadsOnceItArrives) {
    bool atHand = false;
    int asked = 0;
    // The lambda holds references to the locals above, so no frame may run after this test body
    // ends.
    renderer_.atlases().SetPictureCheck([&](const engine::AtlasInfo& atlas) {
        EXPECT_EQ(atlas.name, "demo");
        ++asked;
        return atHand;
    });
    DrawSprite("demo/green");
    DrawSprite("demo/green");
    EXPECT_EQ(renderer_.atlases().Find("demo"), nullptr);
    EXPECT_TRUE(renderer_.atlases().IsWaiting("demo"));
    EXPECT_GE(asked, 2) << "asked again at each frame while it waits, with no change to the required set";
    EXPECT_EQ(LinesMentioning("demo"), 0) << "a picture on its way is no fault";

    // Only the answer changes, with no new Require, so the load must come from asking again.
    atHand = true;
    DrawSprite("demo/green");
    EXPECT_NE(renderer_.atlases().Find("demo"), nullptr);
    EXPECT_FALSE(renderer_.atlases().IsWaiting("demo"));
    // Taken after the load, so that a further call in the next frame would show.
    const int askedWhenLoaded = asked;
    Frame();
    EXPECT_EQ(asked, askedWhenLoaded) << "a loaded atlas is not asked about again";
}

TEST_F(AtlasTexturesTest, AWaitingAtlasReleasedIsNoLongerAwaited) {
    renderer_.atlases().SetPictureCheck([](const engine::AtlasInfo&) { return false; });
    Frame();
    // Asserted first, because the last check would pass for nothing if the atlas had never been
    // waiting.
    ASSERT_TRUE(renderer_.atlases().IsWaiting("demo"));
    engine::Sprites::Get().Release("demo");
    Frame();
    EXPECT_FALSE(renderer_.atlases().IsWaiting("demo"));
}

}  // namespace
