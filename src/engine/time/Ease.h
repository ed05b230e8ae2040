#pragma once
// The easing curves of the tween system: each maps the linear progress 0..1 of a tween to the
// progress of its value, starting at 0 and ending at 1 (the back eases overshoot on the way).
namespace engine {

enum class Ease { Linear, InSine, OutQuad, OutQuart, OutBack, InOutBack, OutBounce };

[[nodiscard]] float Evaluate(Ease ease, float t);

}  // namespace engine
