/*
 * Shows the theme being tried, DataManager's PreTheme, on a sample table and then applies or drops
 * it. Apply makes PreTheme the applied Theme, posts the redraws, closes the page and saves;
 * Discard copies Theme back over PreTheme and hides the preview. requiredDesk_ names the one atlas
 * held, and RequireDesk releases it before it takes another.
 */
#include "pages/DeskPreview.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/io/Sprites.h"
#include "flow/PopUpPage.h"
#include "platform/UBus.h"
#include "table/AudioManager.h"
#include "table/EffectManager.h"

namespace {

template <std::size_t N>
std::string PropTypeName(const std::array<std::string_view, N>& names, auto value) {
    // at() throws for a value outside the name table instead of reading past its end.
    return std::string(names.at(static_cast<std::size_t>(value)));
}

void ShowEffect(CardEffect effect, bool preview) {
    if (EffectManager* effects = EffectManager::Instance()) effects->Show(effect, preview);
}

// Every redraw the table needs after an apply, desk first. One event for the first changed aspect
// alone left the rest of the table on the old faces or back (or on none: the desk's redraw swaps
// the face atlas under cards that were never told).
std::vector<UBusEventType> RefreshesFor(const ThemePersister& before, const ThemePersister& after) {
    std::vector<UBusEventType> refreshes;
    // A new desk and a new back with the same faces give DESK_REFRESH, then CARD_BG_REFRESH. The
    // card effect has no event here; OnClick shows it directly.
    if (before.CardDesk != after.CardDesk) refreshes.push_back(UBusEventType::DESK_REFRESH);
    if (before.CardBackGround != after.CardBackGround) refreshes.push_back(UBusEventType::CARD_BG_REFRESH);
    if (before.PokeType != after.PokeType) refreshes.push_back(UBusEventType::CARD_FRONT_REFRESH);
    return refreshes;
}

}  // namespace

void DeskPreview::Show() {
    gameObject()->SetActive(true);
    const ThemePersister& preview = *DataManager::Instance().PreTheme;
    if (Cards) Cards->sprite = Theme + "/" + PropTypeName(PokeTypeNames, preview.PokeType);
    if (CardBack) CardBack->sprite = CommonUI + "/" + PropTypeName(CardBackGroundNames, preview.CardBackGround);
    const auto desk = static_cast<std::size_t>(preview.CardDesk);
    if (DeskBackground && desk < DeskAtlas.size()) {
        RequireDesk(DeskAtlas[desk]);
        DeskBackground->sprite = DeskAtlas[desk] + "/" + PropTypeName(CardDeskNames, preview.CardDesk);
    } else if (DeskBackground) {
        engine::Log::Error("DeskPreview: no desk atlas for " + PropTypeName(CardDeskNames, preview.CardDesk));
    }
    ShowEffect(preview.CardEffect, true);
}

void DeskPreview::Hide() { gameObject()->SetActive(false); }

// The empty name releases the held atlas and requires none, however the preview came to be
// disabled.
void DeskPreview::OnDisable() { RequireDesk({}); }

void DeskPreview::RequireDesk(const std::string& atlas) {
    // Showing the same desk again must not add a second Require, since only one Release follows.
    if (atlas == requiredDesk_) return;
    if (!requiredDesk_.empty()) engine::Sprites::Get().Release(requiredDesk_);
    requiredDesk_ = atlas;
    if (!atlas.empty()) engine::Sprites::Get().Require(atlas);
}

void DeskPreview::OnClick(const std::string& evt) {
    AudioManager::Instance()->PlayNewSound("mouse_click");
    if (evt == "check") Apply();
    if (evt == "close") Discard();
    // Read after Apply or Discard, so a theme just applied shows its new effect.
    ShowEffect(DataManager::Instance().Theme->CardEffect, false);
}

void DeskPreview::Apply() {
    DataManager& data = DataManager::Instance();
    // Keeps the old theme alive for the comparison once data.Theme is replaced.
    const std::shared_ptr<ThemePersister> before = data.Theme;
    data.Theme = data.PreTheme;
    for (const UBusEventType refresh : RefreshesFor(*before, *data.Theme)) UBus::Post(refresh);
    if (auto* page = gameObject()->GetComponentInParent<PopUpPage>()) page->OnCloseClick();
    data.Save(DataManager::ThemeTag);
}

void DeskPreview::Discard() {
    DataManager& data = DataManager::Instance();
    if (data.PreTheme->CardEffect != data.Theme->CardEffect) ShowEffect(data.Theme->CardEffect, false);
    // A clone, so that changes to this PreTheme leave the applied theme alone.
    data.PreTheme = data.Theme->Clone();
    Hide();
}
