#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/FrameStep.h"
#include "engine/core/GameObject.h"
#include "engine/io/SaveStore.h"
#include "engine/io/Storage.h"
#include "engine/io/TempFolder.h"
#include "pages/MainMenuDeck.h"
#include "pages/PropItem.h"
#include "scenes/MenuTemplates.h"

namespace {

class MenuTemplatesTest : public testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngine();
        engine::Storage::SetFolder(folder.path());
        DataManager::Reset();
        engine::SaveStore::Reset();
    }
    void TearDown() override {
        engine::ResetEngine();
        DataManager::Reset();
        engine::SaveStore::Reset();
        engine::Storage::ResetFolder();
    }
    engine::TempFolder folder{"menu-templates"};
};

// The hint item was built with both of its icons showing, so the bar drew the grey one over the
// white one and the hint always looked disabled.
TEST_F(MenuTemplatesTest, PropItemsAreBuiltShowingOnlyTheirEnabledIcon) {
    MainMenuDeck* deck = MenuTemplates::BuildMainMenuDeck(nullptr);
    for (const PropItem* item : deck->PropItems) {
        SCOPED_TRACE(item->gameObject()->name);
        EXPECT_TRUE(item->Enable());
        EXPECT_TRUE(item->EnableIcon->activeSelf());
        EXPECT_FALSE(item->DisableIcon->activeSelf());
    }
}

}  // namespace
