// Rendered pieces of text are kept while they are drawn and dropped a while after they stop.
#include <gtest/gtest.h>

#include "app/Screenshot.h"
#include "app/SdlLibraries.h"
#include "app/TextTextures.h"

namespace {

TEST(TextTextures, KeepsPiecesInUseAndDropsForgottenOnes) {
    app::SdlLibraries libraries({});
    app::OffscreenTarget target(64, 64);
    app::TextTextures texts(target.renderer());
    const auto* first = texts.Render("Score", false, 24);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->width, 0);
    EXPECT_EQ(texts.Render("   ", false, 24), nullptr) << "spaces alone draw nothing";
    for (int frame = 0; frame < 600; ++frame) {
        EXPECT_EQ(texts.Render("Score", false, 24), first) << "drawn every frame, rendered once";
        texts.Render(frame < 10 ? "Gone soon" : "Score", true, 24);
        texts.EndFrame();
    }
    EXPECT_EQ(texts.pieceCount(), 2u) << "the regular and bold Score stay; the forgotten piece went";
}

}  // namespace
