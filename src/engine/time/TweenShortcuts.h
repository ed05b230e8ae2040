#pragma once
// Tweens of scene objects, named as in the usual tweening libraries. Each one animates a
// component of an object and is targeted at that object: Tweens::KillAll(object) stops it, and
// it ends quietly once the object is destroyed.
#include "engine/core/Math.h"
#include "engine/time/Tween.h"

namespace engine {

class RectTransform;
class Graphic;
class Image;
class CanvasGroup;
class Component;

// Fast takes every angle the shortest way round; FastBeyond360 turns through the full
// difference (-1090 degrees turns three times and more).
enum class RotateMode { Fast, FastBeyond360 };

TweenPtr DOMove(RectTransform* transform, Vec3 world, float duration);
TweenPtr DOAnchorPos(RectTransform* transform, Vec2 anchored, float duration);
TweenPtr DOScale(RectTransform* transform, Vec3 scale, float duration);
TweenPtr DOScale(RectTransform* transform, float scale, float duration);
TweenPtr DOLocalRotate(RectTransform* transform, Vec3 degrees, float duration,
                       RotateMode mode = RotateMode::Fast);
// The opacity of an image or a text.
TweenPtr DOFade(Graphic* graphic, float alpha, float duration);
TweenPtr DOFade(CanvasGroup* group, float alpha, float duration);
TweenPtr DOFillAmount(Image* image, float amount, float duration);

// Every tween of the component's object.
void KillAll(const Component* component, bool complete = false);

}  // namespace engine
