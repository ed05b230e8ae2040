/*
 * Builds ready-made tweens for common properties of UI components. Each shortcut supplies a small
 * read and write function; Accessors wraps them around a handle, and Drive or Rotate makes the
 * tween and passes it to Register, which adds it to the system and targets the component's game
 * object. The start value is not read here but when the tween starts, so a shortcut can be queued
 * behind others that change the same property.
 */
#include "engine/time/TweenShortcuts.h"

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"

namespace engine {
namespace {

// Reads and writes a value of a component through its handle, so that a tween of a deleted
// component touches nothing.
template <class T, class C, class Read, class Write>
auto Accessors(C* component, Read read, Write write) {
    // Both lambdas capture the handle by value, so they stay valid after this function returns and
    // look the component up on each call. A getter with no component left yields a default T.
    Handle<C> handle(component);
    auto getter = [handle, read]() -> T {
        C* c = handle.Get();
        return c ? read(*c) : T{};
    };
    auto setter = [handle, write](T value) {
        if (C* c = handle.Get()) write(*c, value);
    };
    return std::pair{std::function<T()>(getter), std::function<void(T)>(setter)};
}

TweenPtr Register(TweenPtr tween, Component* component) {
    Tweens::Get().Add(tween);
    // The target is the game object, not the component, so tweens made for different components of
    // one object are found and killed together.
    return tween->SetTarget(component ? static_cast<Object*>(component->gameObject()) : nullptr);
}

template <class T, class C, class Read, class Write>
TweenPtr Drive(C* component, T end, float duration, Read read, Write write) {
    auto [getter, setter] = Accessors<T>(component, read, write);
    return Register(std::make_shared<ValueTween<T>>(getter, setter, end, duration), component);
}

// std::remainder gives a turn between -180 and 180, so the result may lie outside 0 to 360: from
// 350 to 10 the difference of -340 becomes 20 and the end is 370, while from 10 to 350 it becomes
// -20 and the end is -10.
float ShortestTurn(float from, float to) {
    const float turn = std::remainder(to - from, 360.0f);
    return from + turn;
}

// Rotations keep their captured start and reach the end the way the mode asks.
class RotateTween final : public ValueTween<Vec3> {
public:
    RotateTween(Getter getter, Setter setter, Vec3 end, float duration, RotateMode mode)
        : ValueTween(std::move(getter), std::move(setter), end, duration), mode_(mode) {}

protected:
    void AdjustEnds(Vec3& start, Vec3& end) override {
        // Runs once at the start, after a relative end has been added to the start value, so in
        // Fast mode a relative turn of 400 degrees shrinks to 40. Other modes keep the end as
        // given, and 0 to 720 makes two full turns.
        if (mode_ != RotateMode::Fast) return;
        end = {ShortestTurn(start.x, end.x), ShortestTurn(start.y, end.y), ShortestTurn(start.z, end.z)};
    }

private:
    RotateMode mode_;
};

// Does the same job as Drive, which cannot be used here because it creates a plain ValueTween with
// no room for the mode.
template <class Read, class Write>
TweenPtr Rotate(RectTransform* transform, Vec3 end, float duration, RotateMode mode, Read read, Write write) {
    auto [getter, setter] = Accessors<Vec3>(transform, read, write);
    return Register(std::make_shared<RotateTween>(getter, setter, end, duration, mode), transform);
}

}  // namespace

TweenPtr DOMove(RectTransform* transform, Vec3 world, float duration) {
    return Drive<Vec3>(transform, world, duration, [](RectTransform& t) { return t.position(); },
                       [](RectTransform& t, Vec3 v) { t.SetPosition(v); });
}

TweenPtr DOAnchorPos(RectTransform* transform, Vec2 anchored, float duration) {
    return Drive<Vec2>(transform, anchored, duration, [](RectTransform& t) { return t.anchoredPosition(); },
                       [](RectTransform& t, Vec2 v) { t.SetAnchoredPosition(v); });
}

TweenPtr DOScale(RectTransform* transform, Vec3 scale, float duration) {
    return Drive<Vec3>(transform, scale, duration, [](RectTransform& t) { return t.localScale(); },
                       [](RectTransform& t, Vec3 v) { t.SetLocalScale(v); });
}

TweenPtr DOScale(RectTransform* transform, float scale, float duration) {
    return DOScale(transform, Vec3{scale, scale, scale}, duration);
}

TweenPtr DOLocalRotate(RectTransform* transform, Vec3 degrees, float duration, RotateMode mode) {
    return Rotate(transform, degrees, duration, mode, [](RectTransform& t) { return t.localEulerAngles(); },
                  [](RectTransform& t, Vec3 v) { t.SetLocalEulerAngles(v); });
}

// Touches only the alpha channel, so the red, green and blue set elsewhere during the fade are
// kept.
TweenPtr DOFade(Graphic* graphic, float alpha, float duration) {
    return Drive<float>(graphic, alpha, duration, [](Graphic& g) { return g.color.a; },
                        [](Graphic& g, float a) { g.color.a = a; });
}

TweenPtr DOFade(CanvasGroup* group, float alpha, float duration) {
    return Drive<float>(group, alpha, duration, [](CanvasGroup& g) { return g.alpha; },
                        [](CanvasGroup& g, float a) { g.alpha = a; });
}

TweenPtr DOFillAmount(Image* image, float amount, float duration) {
    return Drive<float>(image, amount, duration, [](Image& i) { return i.fillAmount(); },
                        [](Image& i, float f) { i.SetFillAmount(f); });
}

// Reaches further than the component passed in: every tween on its game object ends, as does any
// sequence with a step on that object.
void KillAll(const Component* component, bool complete) {
    if (component) Tweens::Get().KillAll(component->gameObject(), complete);
}

}  // namespace engine
