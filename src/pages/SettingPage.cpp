/*
 * Slides the settings sheet in and out and keeps its switches in step with the values behind them.
 * Enabling the page reads the values into the pictures; a tap goes the other way, setting the new
 * value and then redrawing. The sound state lives in two places, the audio manager's mute flag and
 * the game record, which are set together here. The other switches go through their read and write
 * callbacks.
 */
#include "pages/SettingPage.h"

#include <utility>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Toggle.h"
#include "engine/time/TweenShortcuts.h"
#include "table/AudioManager.h"

namespace {
constexpr float SlideTime = 0.2f;
constexpr float BackdropTime = 0.1f;
constexpr float BackdropAlpha = 0.6f;

GamePersister& Game() { return *DataManager::Instance().GamePersister; }
}  // namespace

SettingPage::SettingPage() : MenuStart(0, -1000), MenuEnd(0, 400) {}

void SettingPage::OnEnable() {
    const bool soundOn = Game().SoundSwitch;
    // The record stores "sound on" and the manager "muted", hence the negation. The record is the
    // source here, so a mute flag that differs from it is overwritten.
    AudioManager::Instance()->IsMute = !soundOn;
    ShowSound(soundOn);
    for (const Switch& other : switches)
        if (other.read) ShowSwitch(other.toggle, other.read());
}

void SettingPage::Show(bool animation, std::function<void()> onComplete) {
    PlaySound("popup");
    gameObject()->SetActive(true);
    killTweens();
    if (Border) {
        engine::KillAll(Border);
        // The jump to the start comes after the old tweens are stopped, so that none of them moves
        // the sheet on. With the constructor's values it then travels from y -1000 to 400.
        Border->SetAnchoredPosition(MenuStart);
        auto slide = engine::DOAnchorPos(Border, MenuEnd, SlideTime)->SetOwner(this);
        if (onComplete) slide->OnComplete(std::move(onComplete));
    }
    if (engine::Image* backdrop = Backdrop()) engine::DOFade(backdrop, BackdropAlpha, BackdropTime)->SetOwner(this);
}

// The backdrop stays dim on the way out: the whole page goes at once when the sheet is down.
// Without animation the page goes at once.
void SettingPage::Hide(bool animation) {
    killTweens();
    if (Border) engine::KillAll(Border);
    if (!animation) {
        gameObject()->SetActive(false);
        return;
    }
    PlaySound("popup");
    // The page object may be gone when the slide ends, so the callback keeps a handle to it
    // instead of a plain pointer.
    engine::Handle<engine::GameObject> page(gameObject());
    auto deactivate = [page] {
        if (engine::GameObject* live = page.Get()) live->SetActive(false);
    };
    if (engine::Image* backdrop = Backdrop()) engine::DOFade(backdrop, BackdropAlpha, BackdropTime)->SetOwner(this);
    // With no sheet to slide there is no completion to wait for, so the page is hidden directly.
    if (!Border) {
        deactivate();
        return;
    }
    engine::DOAnchorPos(Border, MenuStart, SlideTime)->SetOwner(this)->OnComplete(deactivate);
}

void SettingPage::OnClick(const std::string& evt) {
    PlaySound("mouse_click");
    // The mute flag serves as the wanted state: muted now (true) means the sound is to be turned
    // on.
    if (evt == "Sound") OnToggle(AudioManager::Instance()->IsMute);
}

void SettingPage::OnToggle(bool isOn) {
    AudioManager::Instance()->IsMute = !isOn;
    Game().SoundSwitch = isOn;
    ShowSound(isOn);
    DataManager::Instance().Save(DataManager::GameTag);
}

void SettingPage::ShowSound(bool isOn) {
    if (SoundIcon) SoundIcon->sprite = isOn ? SoundOnSprite : SoundOffSprite;
    ShowSwitch(switchButton, isOn);
}

void SettingPage::OnSwitch(std::size_t index) {
    if (index >= switches.size()) return;
    PlaySound("mouse_click");
    const Switch& flipped = switches[index];
    // A switch without a reader counts as off, so a tap on it shows and writes on.
    const bool isOn = !(flipped.read && flipped.read());
    if (flipped.write) flipped.write(isOn);
    ShowSwitch(flipped.toggle, isOn);
}

void SettingPage::ShowSwitch(engine::Toggle* toggle, bool isOn) {
    if (!toggle) return;
    toggle->SetIsOn(isOn, false);
    if (auto* picture = toggle->gameObject()->GetComponent<engine::Image>())
        picture->sprite = isOn ? SwitchOnSprite : SwitchOffSprite;
    if (engine::GameObject* knob = toggle->gameObject()->Find("Cursor"))
        knob->transform()->SetAnchoredPosition(isOn ? KnobOn : KnobOff);
}
