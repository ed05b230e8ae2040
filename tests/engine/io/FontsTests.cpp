/*
 * Checks that each font style leads to a file and that a missing one is reported clearly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/Fonts.h"
#include "engine/io/ResourceError.h"

using namespace engine;

namespace {

TEST(FontsTest, DesktopFontsExist) {
    for (auto style : {FontStyle::Regular, FontStyle::Bold, FontStyle::Icons})
        EXPECT_TRUE(std::filesystem::is_regular_file(Fonts::Path(style)));
    EXPECT_NE(Fonts::Path(FontStyle::Regular), Fonts::Path(FontStyle::Bold));
}

TEST(FontsTest, MissingFontNamesTheStyleAndThePath) {
    // Setting a bad path is accepted; the error comes only when the path is asked for.
    Fonts::SetPath(FontStyle::Bold, "/nowhere/Bold.ttf");
    try {
        (void)Fonts::Path(FontStyle::Bold);
        ADD_FAILURE() << "no error";
    } catch (const ResourceError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("bold font"));
        EXPECT_THAT(e.what(), testing::HasSubstr("/nowhere/Bold.ttf"));
    }
    // The override is static and would reach later tests without this.
    Fonts::Reset();
    EXPECT_NO_THROW((void)Fonts::Path(FontStyle::Bold));
}

}  // namespace
