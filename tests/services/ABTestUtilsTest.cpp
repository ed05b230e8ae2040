/*
 * Checks how the A/B variant is drawn, stored and reused. StartUp stands for one launch; because
 * the settings outlive it, a stored variant comes back, while a deleted or invalid one is drawn
 * anew.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/io/SettingsStore.h"
#include "flow/PopupFixture.h"
#include "services/ABTestUtils.h"

namespace {

class ABTestUtilsTest : public PopupFixture {
protected:
    // A start-up: a fresh world on the same save folder, and the variant's first frame.
    ABTestUtils::Variant StartUp() {
        Restart();
        ABTestUtils* ab = ABTestUtils::Instance();
        engine::Step(Frame);
        EXPECT_TRUE(ab->IsReady());
        return ab->variant();
    }
};

TEST_F(ABTestUtilsTest, TwoStartUpsOfOneInstallationShareTheVariant) {
    const ABTestUtils::Variant first = StartUp();
    EXPECT_EQ(engine::SettingsStore::Instance().GetInt(ABTestUtils::VariantKey, -1), static_cast<int>(first));
    EXPECT_EQ(StartUp(), first);
}

TEST_F(ABTestUtilsTest, EachVariantIsDrawnForSomeInstallation) {
    std::set<ABTestUtils::Variant> seen;
    // Deleting the key makes the next start-up a new installation. With even draws, the chance of
    // missing one of three variants in 60 tries is about 3 * (2/3)^60, below one in a billion.
    for (int install = 0; install < 60 && seen.size() < 3; ++install) {
        engine::SettingsStore::Instance().DeleteKey(ABTestUtils::VariantKey);
        seen.insert(StartUp());
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ABTestUtilsTest, AStoredValueOutsideTheVariantsIsDrawnAgain) {
    engine::SettingsStore::Instance().SetInt(ABTestUtils::VariantKey, 7);
    const int drawn = static_cast<int>(StartUp());
    EXPECT_GE(drawn, 0);
    EXPECT_LE(drawn, 2);
    EXPECT_EQ(engine::SettingsStore::Instance().GetInt(ABTestUtils::VariantKey, -1), drawn);
}

}  // namespace
