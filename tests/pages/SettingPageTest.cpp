/*
 * Checks the settings sheet: its sound switch and its slide in and out. The sound state lives in
 * three places, the saved game record, AudioManager's mute flag and the toggle with its knob, and
 * the tests check that opening the page and clicking "Sound" bring them into line. SmallSettings
 * builds the page for the popup manager, and the slide is followed by advancing the clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Toggle.h"
#include "flow/PopupFixture.h"
#include "flow/PopupManager.h"
#include "pages/SettingPage.h"
#include "table/AudioManager.h"

namespace {

engine::GameObject* SmallSettings(engine::GameObject* parent) {
    engine::GameObject* object = parent->AddChild("Settings");
    // The backdrop starts clear, so the 0.6 alpha seen later has to come from opening the page.
    object->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    object->SetActive(false);
    auto* page = object->AddComponent<SettingPage>();
    page->widget = PopupWidget::SETTING_PAGE;
    page->Border = object->AddChild("Border")->transform();
    engine::GameObject* sound = page->Border->gameObject()->AddChild("Sound");
    sound->AddComponent<engine::Image>();
    page->switchButton = sound->AddComponent<engine::Toggle>();
    // Knob looks this child up by name to read where the switch's knob stands.
    sound->AddChild("Cursor");
    return object;
}

class SettingPageTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        manager = PopupsWith(PopupWidget::SETTING_PAGE, SmallSettings);
    }
    SettingPage* Open(std::function<void()> onComplete = {}) {
        return manager->PopUp(PopupWidget::SETTING_PAGE, true, std::move(onComplete))->GetComponent<SettingPage>();
    }
    static engine::Vec2 Knob(SettingPage* page) {
        return page->switchButton->gameObject()->Find("Cursor")->transform()->anchoredPosition();
    }
    // What a fresh start of the game would read from the save file.
    static bool StoredSoundSwitch() {
        // Both the game data and the store's own copy have to go. With either one kept, the answer
        // could come from memory and hide a missing save.
        DataManager::Reset();
        engine::SaveStore::Reset();
        return Game().SoundSwitch;
    }

    PopupManager* manager = nullptr;
};

struct SoundCase {
    bool storedOn;
};

class SoundSwitch : public SettingPageTest, public testing::WithParamInterface<SoundCase> {};

TEST_P(SoundSwitch, OpeningShowsTheStoredSwitchAndSoundFlipsAndSavesAtOnce) {
    const bool on = GetParam().storedOn;
    Game().SoundSwitch = on;
    DataManager::Instance().Save(DataManager::GameTag);
    // Mute should be the opposite of the switch. With the switch stored on, the sound is muted
    // here, and opening the page has to unmute it.
    AudioManager::Instance()->IsMute = on;  // out of step until the page opens

    SettingPage* page = Open();
    EXPECT_EQ(AudioManager::Instance()->IsMute, !on);
    EXPECT_EQ(page->switchButton->isOn(), on);
    EXPECT_EQ(Knob(page), on ? SettingPage::KnobOn : SettingPage::KnobOff);

    page->OnClick("Sound");
    EXPECT_EQ(AudioManager::Instance()->IsMute, on);
    EXPECT_EQ(Game().SoundSwitch, !on);
    EXPECT_EQ(page->switchButton->isOn(), !on);
    EXPECT_EQ(Knob(page), on ? SettingPage::KnobOff : SettingPage::KnobOn);
    EXPECT_EQ(StoredSoundSwitch(), !on);
}

INSTANTIATE_TEST_SUITE_P(Stored, SoundSwitch, testing::Values(SoundCase{false}, SoundCase{true}));

TEST_F(SettingPageTest, AClickOnTheSwitchItselfEndsInStepWithTheSound) {
    SettingPage* page = Open();
    // The tap has already flipped the toggle when this listener runs OnClick. OnClick therefore
    // has to set the toggle from the record: inverting it once more would leave it on while the
    // sound is off.
    page->switchButton->onValueChanged.AddListener([page](bool) { page->OnClick("Sound"); });
    // Lets the slide finish, so the tap meets the switch at its resting place.
    Advance(0.3f);
    Tap(page->switchButton->gameObject());
    EXPECT_FALSE(Game().SoundSwitch);
    EXPECT_FALSE(page->switchButton->isOn());
    EXPECT_TRUE(AudioManager::Instance()->IsMute);
}

TEST_F(SettingPageTest, OtherNamesLeaveTheSoundAlone) {
    SettingPage* page = Open();
    page->OnClick("Music");
    EXPECT_TRUE(Game().SoundSwitch);
    EXPECT_FALSE(AudioManager::Instance()->IsMute);
}

TEST_F(SettingPageTest, SheetSlidesUpThenDownAndTheBackdropStaysDimUntilItGoes) {
    int completed = 0;
    SettingPage* page = Open([&] { ++completed; });
    EXPECT_EQ(page->Border->anchoredPosition(), engine::Vec2(0, -1000));
    // The slide takes about 0.2 seconds: it is unfinished at 0.15 and done at 0.15 + 0.06 = 0.21.
    // Hiding is checked at the same two moments.
    Advance(0.15f);
    EXPECT_EQ(completed, 0);
    Advance(0.06f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(page->Border->anchoredPosition(), engine::Vec2(0, 400));

    manager->PopHide(PopupWidget::SETTING_PAGE, true);
    Advance(0.15f);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    // The dimming does not fade along with the sheet; it holds until the page is switched off.
    EXPECT_FLOAT_EQ(page->gameObject()->GetComponent<engine::Image>()->color.a, 0.6f);
    Advance(0.06f);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_EQ(page->Border->anchoredPosition(), engine::Vec2(0, -1000));

    // Hidden with false as its second argument, the page goes at once, even though no time has
    // passed since it was opened.
    Open();
    manager->PopHide(PopupWidget::SETTING_PAGE, false);
    EXPECT_FALSE(page->gameObject()->activeSelf());
}

}  // namespace
