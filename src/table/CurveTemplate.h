#pragma once
// A motion asset: moves, scales and turns an object along hand-drawn easing curves, one per
// axis, over a default duration. Each curve maps the tween's normalised time 0..1 to its
// progress (0 at the start value, 1 at the end value). Every operation returns the length it
// used, a length <= 0 meaning the asset's. The game's assets are named by CurveName.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Curve.h"

// The zoom of a camera object; the table draws through the canvas, so only a camera object
// made for a shake carries one.
class OrthographicCamera final : public engine::Component {
public:
    float orthographicSize = 9.6f;
};

namespace View::Effect {

enum class CurveName {
    GemDrop = 0,
    GemFlyBar,
    GemFlyIcon,
    JourneyCurve,
    MagicGuideFlyCurve,
    MagicMoveCurve,
    MagicTaskCurve,
    MagicTaskLandscapeCurve,
};
inline constexpr int CurveNameCount = 8;

}  // namespace View::Effect

class CurveTemplate {
public:
    // The shipped asset of that name; made once, shared by every user.
    [[nodiscard]] static const CurveTemplate& Asset(View::Effect::CurveName name);

    float _duration = 1;
    engine::AnimationCurve _xMoveCurve;
    engine::AnimationCurve _yMoveCurve;
    engine::AnimationCurve _xScaleCurve;
    engine::AnimationCurve _yScaleCurve;
    engine::AnimationCurve _rotateCurve;

    // World move, local scale and rotation about z together; the object is hidden when the
    // rotation ends.
    float Tween(engine::RectTransform* transform, engine::Vec3 position, engine::Vec3 scale, float rotation,
                float length) const;
    // As Tween on the anchored position; the object stays shown.
    float TweenUI(engine::RectTransform* uiObject, engine::Vec2 anchoredPosition, engine::Vec3 scale, float rotation,
                  float length) const;
    float Move(engine::RectTransform* transform, engine::Vec3 position, float length) const;
    float MoveX(engine::RectTransform* transform, float x, float length) const;
    float MoveY(engine::RectTransform* transform, float y, float length) const;
    // Each axis scales to the distance between the wanted and the current scale.
    float Scale(engine::RectTransform* transform, engine::Vec3 scale, float length) const;
    float ScaleX(engine::RectTransform* transform, float x, float length) const;
    float ScaleY(engine::RectTransform* transform, float y, float length) const;
    float Rotate(engine::RectTransform* transform, float rotation, float length) const;
    // Zooms a camera object to `size` along the x move curve; any other object is left alone.
    float CameraShake(engine::RectTransform* transform, float size, float length) const;

    [[nodiscard]] float LengthOf(float length) const { return length <= 0 ? _duration : length; }
};
