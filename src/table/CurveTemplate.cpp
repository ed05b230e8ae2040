/*
 * Moves, scales and turns objects by starting a separate tween for each animated value, all of one
 * length but each with its own easing curve. The public operations settle the length, start their
 * tweens and return that length at once, without waiting for the motion to end. A position or
 * scale tween writes a single component, so x and y can run at different paces and bend the path.
 * The second half builds the shared assets from a few curve shapes, and Asset looks one up by its
 * enum value.
 */
#include "table/CurveTemplate.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/TweenShortcuts.h"

using engine::RectTransform;
using engine::TweenPtr;
using engine::Vec2;
using engine::Vec3;

namespace {

// One float of a transform driven along a curve; the tween ends quietly with its object.
TweenPtr Drive(RectTransform* transform, std::function<float(const RectTransform&)> read,
               std::function<void(RectTransform&, float)> write, float end, float length,
               const engine::AnimationCurve& curve) {
    // The handle goes empty when the transform is destroyed; reads then give 0 and writes do
    // nothing, so a running tween cannot touch a dead object.
    engine::Handle<RectTransform> handle(transform);
    auto getter = [handle, read] { return handle ? read(*handle.Get()) : 0.0f; };
    auto setter = [handle, write](float value) {
        if (RectTransform* t = handle.Get()) write(*t, value);
    };
    // The target is the game object, so killing all tweens of that object, as StopCurve does,
    // reaches this one too.
    return engine::Tween::To<float>(getter, setter, end, length)->SetEase(curve)->SetTarget(transform->gameObject());
}

TweenPtr WorldX(RectTransform* t, float x, float length, const engine::AnimationCurve& curve) {
    // Each write reads the position afresh and replaces x alone; a copy kept from the start would
    // undo what the y tween has done since.
    return Drive(t, [](const RectTransform& r) { return r.position().x; },
                 [](RectTransform& r, float v) { Vec3 p = r.position(); p.x = v; r.SetPosition(p); }, x, length, curve);
}

TweenPtr WorldY(RectTransform* t, float y, float length, const engine::AnimationCurve& curve) {
    return Drive(t, [](const RectTransform& r) { return r.position().y; },
                 [](RectTransform& r, float v) { Vec3 p = r.position(); p.y = v; r.SetPosition(p); }, y, length, curve);
}

TweenPtr AnchoredX(RectTransform* t, float x, float length, const engine::AnimationCurve& curve) {
    return Drive(t, [](const RectTransform& r) { return r.anchoredPosition().x; },
                 [](RectTransform& r, float v) { Vec2 p = r.anchoredPosition(); p.x = v; r.SetAnchoredPosition(p); },
                 x, length, curve);
}

TweenPtr AnchoredY(RectTransform* t, float y, float length, const engine::AnimationCurve& curve) {
    return Drive(t, [](const RectTransform& r) { return r.anchoredPosition().y; },
                 [](RectTransform& r, float v) { Vec2 p = r.anchoredPosition(); p.y = v; r.SetAnchoredPosition(p); },
                 y, length, curve);
}

TweenPtr ScaleXTo(RectTransform* t, float x, float length, const engine::AnimationCurve& curve) {
    return Drive(t, [](const RectTransform& r) { return r.localScale().x; },
                 [](RectTransform& r, float v) { Vec3 s = r.localScale(); s.x = v; r.SetLocalScale(s); }, x, length, curve);
}

TweenPtr ScaleYTo(RectTransform* t, float y, float length, const engine::AnimationCurve& curve) {
    return Drive(t, [](const RectTransform& r) { return r.localScale().y; },
                 [](RectTransform& r, float v) { Vec3 s = r.localScale(); s.y = v; r.SetLocalScale(s); }, y, length, curve);
}

TweenPtr TurnTo(RectTransform* t, float rotation, float length, const engine::AnimationCurve& curve) {
    // The x and y angles are read once and kept as end values, so only z is given a new one;
    // `rotation` is an absolute angle in degrees, not a step from the current one.
    const Vec3 current = t->localEulerAngles();
    return engine::DOLocalRotate(t, {current.x, current.y, rotation}, length)->SetEase(curve);
}

}  // namespace

float CurveTemplate::Tween(RectTransform* transform, Vec3 position, Vec3 scale, float rotation, float length) const {
    length = LengthOf(length);
    // The z of `position` and of `scale` is ignored; the object keeps its own.
    WorldX(transform, position.x, length, _xMoveCurve);
    WorldY(transform, position.y, length, _yMoveCurve);
    ScaleXTo(transform, scale.x, length, _xScaleCurve);
    ScaleYTo(transform, scale.y, length, _yScaleCurve);
    engine::Handle<engine::GameObject> object(transform->gameObject());
    // All five tweens share one length, so the end of the turn stands for the end of the whole
    // motion. The object may be gone by then, hence the handle.
    TurnTo(transform, rotation, length, _rotateCurve)->OnComplete([object] {
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
    });
    return length;
}

float CurveTemplate::TweenUI(RectTransform* uiObject, Vec2 anchoredPosition, Vec3 scale, float rotation,
                             float length) const {
    length = LengthOf(length);
    AnchoredX(uiObject, anchoredPosition.x, length, _xMoveCurve);
    AnchoredY(uiObject, anchoredPosition.y, length, _yMoveCurve);
    ScaleXTo(uiObject, scale.x, length, _xScaleCurve);
    ScaleYTo(uiObject, scale.y, length, _yScaleCurve);
    TurnTo(uiObject, rotation, length, _rotateCurve);
    return length;
}

float CurveTemplate::Move(RectTransform* transform, Vec3 position, float length) const {
    length = LengthOf(length);
    WorldX(transform, position.x, length, _xMoveCurve);
    WorldY(transform, position.y, length, _yMoveCurve);
    return length;
}

float CurveTemplate::MoveX(RectTransform* transform, float x, float length) const {
    length = LengthOf(length);
    WorldX(transform, x, length, _xMoveCurve);
    return length;
}

float CurveTemplate::MoveY(RectTransform* transform, float y, float length) const {
    length = LengthOf(length);
    WorldY(transform, y, length, _yMoveCurve);
    return length;
}

float CurveTemplate::Scale(RectTransform* transform, Vec3 scale, float length) const {
    length = LengthOf(length);
    const Vec3 current = transform->localScale();
    ScaleXTo(transform, std::abs(scale.x - current.x), length, _xScaleCurve);
    ScaleYTo(transform, std::abs(scale.y - current.y), length, _yScaleCurve);
    return length;
}

float CurveTemplate::ScaleX(RectTransform* transform, float x, float length) const {
    length = LengthOf(length);
    ScaleXTo(transform, x, length, _xScaleCurve);
    return length;
}

float CurveTemplate::ScaleY(RectTransform* transform, float y, float length) const {
    length = LengthOf(length);
    ScaleYTo(transform, y, length, _yScaleCurve);
    return length;
}

float CurveTemplate::Rotate(RectTransform* transform, float rotation, float length) const {
    length = LengthOf(length);
    TurnTo(transform, rotation, length, _rotateCurve);
    return length;
}

float CurveTemplate::CameraShake(RectTransform* transform, float size, float length) const {
    length = LengthOf(length);
    auto* camera = transform->gameObject()->GetComponent<OrthographicCamera>();
    // Other objects get no tween, yet the settled length still comes back, so a caller that waits
    // for it keeps its timing.
    if (!camera) return length;
    engine::Handle<OrthographicCamera> handle(camera);
    // One way only: the zoom ends at `size` and stays there until something else changes it.
    engine::Tween::To<float>(
        [handle] {
            const OrthographicCamera* live = handle.Get();
            return live ? live->orthographicSize : 0.0f;
        },
        [handle](float v) {
            if (OrthographicCamera* live = handle.Get()) live->orthographicSize = v;
        },
        size, length)
        ->SetEase(_xMoveCurve)
        ->SetTarget(transform->gameObject());
    return length;
}

namespace {

using engine::AnimationCurve;

// The shapes the assets are drawn with, each from (0, 0) to (1, 1).
AnimationCurve Straight() { return AnimationCurve{{0, 0, 1, 1}, {1, 1, 1, 1}}; }
// Slope 0 at the start and 2 at the end, as t squared has, so half the time covers about a quarter
// of the way.
AnimationCurve Accelerate() { return AnimationCurve{{0, 0, 0, 0}, {1, 1, 2, 2}}; }
// The mirror of Accelerate: about three quarters of the way is done at half time.
AnimationCurve Decelerate() { return AnimationCurve{{0, 0, 2, 2}, {1, 1, 0, 0}}; }
AnimationCurve Smooth() { return AnimationCurve::EaseInOut(0, 0, 1, 1); }
// Past the end at 70 % of the time, then settling back.
AnimationCurve Overshoot() { return AnimationCurve{{0, 0, 3, 3}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}}; }
// Falls in, bounces once, lands.
AnimationCurve Drop() {
    // Reaches the end value at 60 % of the time, falls back to 0.93 at 80 % and returns to 1. Over
    // 0.8 s and a 200 unit drop, that is a landing at 0.48 s and a bounce of 14 units at 0.64 s.
    return AnimationCurve{{0, 0, 0, 0}, {0.6f, 1, 2.5f, -1.2f}, {0.8f, 0.93f, 0, 0}, {1, 1, 0.7f, 0}};
}

CurveTemplate Make(float duration, AnimationCurve x, AnimationCurve y, AnimationCurve scale, AnimationCurve rotate) {
    CurveTemplate asset;
    asset._duration = duration;
    asset._xMoveCurve = std::move(x);
    asset._yMoveCurve = std::move(y);
    // Both axes share one shape. The copy for x has to come before the move for y, which empties
    // `scale`.
    asset._xScaleCurve = scale;
    asset._yScaleCurve = std::move(scale);
    asset._rotateCurve = std::move(rotate);
    return asset;
}

// x and y eased differently give the flights their arcs: a curve that runs ahead on one axis
// bends the path towards that axis first.
std::vector<CurveTemplate> MakeAssets() {
    // Asset indexes this list by the CurveName value, so the order must follow the enum. In
    // GemFlyIcon, x accelerates while y decelerates: at half time x is about 0.25 and y about 0.75
    // of the way, so the path first runs mostly along y.
    return {
        Make(0.8f, Straight(), Drop(), Overshoot(), Straight()),          // GemDrop
        Make(0.7f, Smooth(), Decelerate(), Straight(), Accelerate()),     // GemFlyBar
        Make(0.6f, Accelerate(), Decelerate(), Smooth(), Straight()),     // GemFlyIcon
        Make(1.2f, Smooth(), Smooth(), Overshoot(), Straight()),          // JourneyCurve
        Make(0.9f, Decelerate(), Accelerate(), Smooth(), Decelerate()),   // MagicGuideFlyCurve
        Make(1.0f, Accelerate(), Overshoot(), Smooth(), Straight()),      // MagicMoveCurve
        Make(0.8f, Smooth(), Decelerate(), Smooth(), Straight()),         // MagicTaskCurve
        Make(0.8f, Decelerate(), Smooth(), Smooth(), Straight()),         // MagicTaskLandscapeCurve
    };
}

}  // namespace

const CurveTemplate& CurveTemplate::Asset(View::Effect::CurveName name) {
    // Built on the first call and never changed afterwards, so the returned references stay valid
    // while the program runs. at() throws for a value outside the list.
    static const std::vector<CurveTemplate> assets = MakeAssets();
    return assets.at(static_cast<std::size_t>(name));
}
