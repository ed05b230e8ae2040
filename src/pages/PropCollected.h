#pragma once
// The flight of collected rewards: crowns fly to the level bar shown last and magic wands to the
// menu's wand button, one after another, and the counter is told to redraw once they have landed.
// Items are made from their templates on first use and kept for later flights.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "platform/UBus.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class CurveTemplate;

class PropCollected : public engine::Component {
public:
    static constexpr const char* ExpKind = "exp";
    static constexpr const char* MagicKind = "magic";
    static constexpr int CrownsPerItem = 50;
    static constexpr float LaunchPause = 0.3f;
    // After the last launch, so that the last item has landed when the counter redraws.
    static constexpr float LandingWait = 1;
    static constexpr float CrownStartScale = 3;
    static constexpr float WandEndScale = 0.35f;

    // 0 the crown, 1 the magic wand.
    std::vector<engine::Template> PropsTemplates;
    const CurveTemplate* MagicMoveCurve = nullptr;
    engine::RectTransform* StartMagic = nullptr;
    std::map<std::string, std::vector<engine::GameObject*>> PropMaps;

    void Awake() override;

private:
    struct Flight {
        const char* kind;
        int templateIndex;
        const char* sound;
        UBusEventType landed;
    };

    void HandleUBusEvent(const UBusEvent& evt);
    void Fly(const Flight& flight, int count, float pause);
    void Launch(const Flight& flight, int index);
    // Item `index` of the kind, made when the pool is short, put back at the start of a flight.
    engine::GameObject* Take(const Flight& flight, int index);
};
