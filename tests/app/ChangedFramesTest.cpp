// Only a frame that differs from the one on screen reaches the real renderer: a still page is
// not drawn again, and anything that changes the picture is.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/ChangedFrames.h"

namespace {

using engine::ImageDraw;

ImageDraw At(float x) {
    ImageDraw draw;
    draw.sprite = "CommonUI/button_blue";
    draw.color = {1, 1, 1, 1};
    draw.corners = {engine::Vec2{x, 100}, engine::Vec2{x, 0}, engine::Vec2{x + 100, 0}, engine::Vec2{x + 100, 100}};
    return draw;
}

class ChangedFramesTest : public ::testing::Test {
protected:
    // One frame of one button at x; whether it was drawn through the target.
    bool Frame(float x) {
        const int before = target.images;
        frames.BeginFrame({1080, 1920});
        frames.DrawImage(At(x));
        frames.EndFrame();
        EXPECT_EQ(frames.drawn(), target.images > before);
        return frames.drawn();
    }

    engine::NullRenderer target;
    std::uint64_t generation = 1;
    bool picturesOnTheirWay = false;
    app::ChangedFrames frames{target, [this] { return generation; }, [this] { return picturesOnTheirWay; }};
};

TEST_F(ChangedFramesTest, AStillFrameIsDrawnOnce) {
    EXPECT_TRUE(Frame(10));
    EXPECT_FALSE(Frame(10));
    EXPECT_FALSE(Frame(10));
    EXPECT_EQ(target.frames, 1);
}

TEST_F(ChangedFramesTest, AMovedPictureIsDrawnAndThenHeldAgain) {
    Frame(10);
    EXPECT_TRUE(Frame(11));
    EXPECT_FALSE(Frame(11));
    // Back where it was two frames ago is still a change from what is on screen.
    EXPECT_TRUE(Frame(10));
}

TEST_F(ChangedFramesTest, AScreenThatLostItsPictureIsDrawnAgain) {
    Frame(10);
    frames.Invalidate();
    EXPECT_TRUE(Frame(10));
    EXPECT_FALSE(Frame(10));
}

TEST_F(ChangedFramesTest, OtherAtlasesBehindTheSameNamesAreDrawn) {
    Frame(10);
    generation = 2;
    EXPECT_TRUE(Frame(10));
    EXPECT_FALSE(Frame(10));
}

// A theme's pictures still downloading: the same frame is drawn again until they are in, or the
// screen would keep showing the table without them.
TEST_F(ChangedFramesTest, AStillFrameIsDrawnWhilePicturesAreOnTheirWay) {
    Frame(10);
    picturesOnTheirWay = true;
    EXPECT_TRUE(Frame(10));
    EXPECT_TRUE(Frame(10));
    picturesOnTheirWay = false;
    EXPECT_FALSE(Frame(10));
}

}  // namespace
