#include "table/Rotator.h"

#include "engine/core/RectTransform.h"

void Rotator::Update(float dt) {
    pending_ += dt;
    // A little slack, so that steps summing to a whole number of fixed steps are not lost to rounding.
    while (pending_ + 1e-6 >= FixedStep) {
        pending_ -= FixedStep;
        FixedUpdate();
    }
}

void Rotator::FixedUpdate() {
    engine::RectTransform* t = transform();
    t->SetLocalEulerAngles(t->localEulerAngles() + rotationSpeed * FixedStep);
}
