#pragma once
// Spins its object at a constant angular speed. The turn is applied in fixed steps of game
// time, as a physics step would, so the angle reached does not depend on the frame rate.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Rotator : public engine::Component {
public:
    static constexpr float FixedStep = 0.02f;

    // Degrees per second about x, y and z.
    engine::Vec3 rotationSpeed;

    void Update(float dt) override;

private:
    void FixedUpdate();

    double pending_ = 0;
};
