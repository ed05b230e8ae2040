#pragma once
// Keeps the atlases its object draws from required while the object is active, so that a page
// has its pictures loaded before its first frame on screen and lets them go when it closes.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AtlasUse : public Component {
public:
    std::vector<std::string> atlases;

    void OnEnable() override { SetHeld(true); }
    void OnDisable() override { SetHeld(false); }
    void OnDestroy() override { SetHeld(false); }

private:
    void SetHeld(bool held);

    bool held_ = false;
};

}  // namespace engine
