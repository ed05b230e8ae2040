/*
 * Builds the table's effect layers. A table of looks becomes one object per card effect, each with
 * a row of looping emitters; other builders make the win celebration's layer and the registry of
 * curves. Each builder returns the manager it attached, already filled. Two lists depend on order:
 * the looks follow the CardEffect values and the curves follow CurveName. The celebration's dump
 * only reads the scene.
 */
#include "scenes/EffectTemplates.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/time/Particles.h"
#include "scenes/TableParts.h"
#include "table/CurveTemplate.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace EffectTemplates {
namespace {

// How one card effect looks: its particle, where its emitters stand (a row along the top or
// the bottom edge) and how the particles move. UI units and seconds.
struct EffectLook {
    const char* sprite;
    bool fromTop;
    int emitters;
    float rate;
    float lifetime;
    float speed;
    float spread;
    // Acts along y, with up positive. A spark sent straight up at 520 under -320 has 520 - 320 *
    // 1.6 = 8 left at the end of its life, so it nearly stops as it fades; hearts, at +20, keep
    // gaining speed.
    float gravity;
    float startSize;
    float endSize;
    Color startColor;
    Color endColor;
    // A soft glow behind the particles, for the fiery looks.
    bool glow;
};

// effect_card_2 ... effect_card_7: sparks, snow, hearts, bubbles, flowers, flames.
constexpr EffectLook Looks[] = {
    {"CommonUI/fx_spark", false, 4, 5, 1.6f, 520, 50, -320, 36, 10, {1, 0.85f, 0.35f, 1}, {1, 0.6f, 0.2f, 0}, true},
    {"CommonUI/fx_snow", true, 5, 2.5f, 9, 120, 40, -40, 30, 24, {1, 1, 1, 0.95f}, {1, 1, 1, 0}, false},
    {"CommonUI/fx_heart", false, 4, 1.5f, 8, 180, 30, 20, 40, 22, {1, 0.45f, 0.6f, 1}, {1, 0.45f, 0.6f, 0}, false},
    {"CommonUI/fx_bubble", false, 4, 2, 7, 150, 20, 30, 28, 52, {0.75f, 0.9f, 1, 0.8f}, {0.75f, 0.9f, 1, 0}, false},
    {"CommonUI/fx_flower", true, 4, 1.5f, 10, 100, 60, -30, 40, 34, {1, 1, 1, 1}, {1, 1, 1, 0}, false},
    {"CommonUI/fx_flame", false, 5, 7, 1.8f, 260, 25, 80, 50, 12, {1, 0.7f, 0.2f, 1}, {0.9f, 0.2f, 0.1f, 0}, true},
};

// Emitters stand this far beyond the edge, so particles drift into view instead of appearing
// inside it.
constexpr float EdgeOutside = 30;

void AddEmitter(GameObject* effect, const EffectLook& look, int index, const char* sprite, float sizeScale) {
    // The half puts each emitter in the middle of its equal share of the width: four emitters
    // stand at 0.125, 0.375, 0.625 and 0.875.
    const float across = (static_cast<float>(index) + 0.5f) / static_cast<float>(look.emitters);
    const Vec2 anchor{across, look.fromTop ? 1.0f : 0.0f};
    const Vec2 offset{0, look.fromTop ? EdgeOutside : -EdgeOutside};
    GameObject* object = TableParts::Placed(effect, "Particles" + std::to_string(index), anchor, offset, {10, 10});
    auto* emitter = object->AddComponent<engine::ParticleEmitter>();
    emitter->burst = 0;
    emitter->loop = true;
    // Slightly different rates keep the emitters from releasing their particles in rows.
    emitter->rate = look.rate * (0.8f + 0.13f * static_cast<float>(index % 3));
    emitter->lifetime = look.lifetime;
    emitter->startSpeed = look.speed;
    // In degrees: 270 points down and 90 up, so particles head from their edge into the screen.
    emitter->direction = look.fromTop ? 270 : 90;
    emitter->spread = look.spread;
    emitter->gravity = {0, look.gravity};
    // Both sizes take the scale, which keeps their ratio: a flame's 50 to 12 becomes 125 to 30 for
    // its glow.
    emitter->startSize = look.startSize * sizeScale;
    emitter->endSize = look.endSize * sizeScale;
    emitter->startColor = look.startColor;
    emitter->endColor = look.endColor;
    emitter->sprite = sprite;
}

GameObject* BuildEffect(GameObject* layer, const EffectLook& look, const std::string& name) {
    GameObject* effect = TableParts::Stretched(layer, name);
    for (int i = 0; i < look.emitters; ++i) {
        // The glow is added just before its sprites so that it lies behind them. Both use the same
        // index and so share place, rate and object name; a lookup by name can't tell them apart.
        if (look.glow) AddEmitter(effect, look, i, "CommonUI/fx_glow", 2.5f);
        AddEmitter(effect, look, i, look.sprite, 1);
    }
    effect->SetActive(false);
    return effect;
}

}  // namespace

EffectManager* BuildCardEffects(GameObject* parent) {
    GameObject* layer = TableParts::Stretched(parent, "CardEffects");
    auto* manager = layer->AddComponent<EffectManager>();
    manager->DefaultSortingOrder = CardEffectSortingOrder;
    manager->SidebarSortingOrder = PreviewEffectSortingOrder;
    // Advances in step with the rows of Looks. Moving a row without moving its enum value would
    // build it under another effect's name.
    int value = static_cast<int>(CardEffect::effect_card_2);
    for (const EffectLook& look : Looks)
        manager->Effects.push_back(BuildEffect(layer, look, std::string(CardEffectNames[static_cast<std::size_t>(value++)])));
    return manager;
}

WinEffectManager* BuildWinEffect(GameObject* parent) {
    GameObject* layer = TableParts::Stretched(parent, "WinEffect");
    auto* canvas = layer->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = WinEffectSortingOrder;
    GameObject* touch = TableParts::Stretched(layer, "TouchArea");
    TableParts::AddTouchArea(touch);
    // While active, this area takes the taps over the whole layer, so it must stay off outside a
    // celebration.
    touch->SetActive(false);
    auto* manager = layer->AddComponent<WinEffectManager>();
    manager->TouchArea = touch;
    return manager;
}

View::Effect::EffectManager* BuildCurveRegistry(GameObject* parent) {
    auto* registry = parent->AddChild("CurveEffects")->AddComponent<View::Effect::EffectManager>();
    // Curves are pushed by rising enum value, so a curve's index equals its CurveName. The
    // registry stores addresses only, and the assets must outlive it.
    for (int name = 0; name < View::Effect::CurveNameCount; ++name)
        registry->Curves.push_back(&CurveTemplate::Asset(static_cast<View::Effect::CurveName>(name)));
    return registry;
}

nlohmann::json CelebrationSection() {
    // Indexed by the value of Figure(), so the names must keep that enum's order.
    static constexpr const char* Figures[] = {"Star", "Club", "Diamond", "Spade"};
    const auto* celebration = engine::Scene::Get().FindObjectOfType<WinEffectManager>(true);
    // A scene without a celebration manager gives the same answer as an idle one.
    if (!celebration || !celebration->IsPlaying()) return {{"running", false}, {"figure", nullptr}};
    return {{"running", true}, {"figure", Figures[static_cast<int>(celebration->Figure())]}};
}

}  // namespace EffectTemplates
