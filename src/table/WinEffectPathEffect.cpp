/*
 * Moves one card along the figure by keeping two positions, an aim that runs along the current
 * segment and the real one where the card is put. Until the card reaches its first waypoint the
 * real position flies there and drags the aim along; afterwards it copies the aim. Enter must come
 * before either Update has an effect. The segment indices and times advance even when the card is
 * gone, so a leader without a card still paces its followers.
 */
#include "table/WinEffectPathEffect.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/io/Clock.h"
#include "table/AudioManager.h"
#include "table/CardView.h"

using engine::Vec3;

namespace {

float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

}  // namespace

WinEffectPathEffect::WinEffectPathEffect(std::shared_ptr<const WinEffectPathData> pathData, int fromIndex)
    : _pathData(std::move(pathData)), _wayPoints(_pathData->WayPoints) {
    // No card is attached yet, so this sets the segment but no draw order.
    ToNextPoint(fromIndex);
}

// Adds the size only once, so the index must not lie below -n: with 52 points, -1 becomes 51 and
// 52 becomes 0.
int WinEffectPathEffect::Wrap(int index) const {
    const int n = static_cast<int>(_wayPoints->size());
    if (index < 0) index += n;
    return index % n;
}

CardView* WinEffectPathEffect::Card() const {
    engine::RectTransform* transform = _transform.Get();
    return transform ? transform->gameObject()->GetComponent<CardView>() : nullptr;
}

void WinEffectPathEffect::Place(Vec3 position) const {
    if (engine::RectTransform* transform = _transform.Get())
        transform->SetPosition(WinEffectPathDefine::FigureToWorld(position));
}

Vec3 WinEffectPathEffect::CardPosition() const {
    engine::RectTransform* transform = _transform.Get();
    return transform ? WinEffectPathDefine::WorldToFigure(transform->position()) : _realPosition;
}

void WinEffectPathEffect::AimAt(Vec3 target, float seconds) {
    _currentVelocity = (target - _currentPosition) / seconds;
    _speed = _currentVelocity.Length();
}

void WinEffectPathEffect::ToNextPoint(int fromIndex) {
    _fromIndex = Wrap(fromIndex);
    _toIndex = Wrap(_fromIndex + 1);
    // Cards one waypoint apart get different orders, from 0 to 51.
    if (CardView* card = Card()) card->SetLayerOrder(_toIndex);
    _currentPosition = _fromPosition = Point(_fromIndex);
    _toPosition = Point(_toIndex);
    _time = _pathData->TimeInterval;
    AimAt(_toPosition, _pathData->TimeInterval);
}

void WinEffectPathEffect::Enter(engine::RectTransform* transform) {
    _transform = transform;
    _start = true;
    // Needs _transform set above; the speed below is then measured from where the card lies.
    _realPosition = _currentPosition = CardPosition();
    _time = _pathData->EnterTime;
    AimAt(_toPosition, _pathData->EnterTime);
    if (transform) _originScale = transform->localScale();
    AudioManager::Instance()->PlayNewSound("card_flip");
}

void WinEffectPathEffect::Exit() {
    engine::RectTransform* transform = _transform.Get();
    if (!transform) return;
    if (CardView* card = Card()) card->SetLayout(false, false);
    transform->SetLocalScale(_originScale);
}

void WinEffectPathEffect::Update() {
    if (!_start) return;
    const float dt = engine::Clock::Get().deltaTime();
    // The aim goes first, since an entered card copies it in the same frame.
    UpdateAimPosition(dt);
    UpdateRealPosition(dt);
}

void WinEffectPathEffect::UpdateAimPosition(float dt) {
    if (_time < 0) {
        // The segment ran out last frame: take the next ones, as many as this frame's length
        // covers, within the cap. The aim stays put until the next frame.
        int calls = 0;
        do {
            ToNextPoint(_toIndex);
        } while (++calls < MaxSegmentsPerFrame && _pathData->TimeInterval < dt);
        return;
    }
    // Time may run slightly over: 0.1 s in frames of 0.03 s goes 0.07, 0.04, 0.01, -0.02, and the
    // fifth frame takes the next segment.
    _time -= dt;
    const Vec3 step = _currentVelocity * dt;
    // Never steps past the waypoint; the aim waits there until the time is up.
    if (step.Length() <= Distance(_currentPosition, _toPosition))
        _currentPosition += step;
    else
        _currentPosition = _toPosition;
}

void WinEffectPathEffect::UpdateRealPosition(float dt) {
    if (_entered) {
        _realPosition = _currentPosition;
        Place(_realPosition);
        return;
    }
    const Vec3 towards = _toPosition - _realPosition;
    const float remaining = towards.Length();
    const float stepLength = _speed * dt;
    // Also catches a remaining distance of zero, which the division below could not take.
    if (remaining <= stepLength) {
        _currentPosition = _realPosition = _toPosition;
        Place(_realPosition);
        _entered = true;
        return;
    }
    // From 6 units away with 0.12 s to enter, the speed is 50; a 0.02 s frame covers 1 unit, a
    // sixth of the way.
    _realPosition += towards * (stepLength / remaining);
    _currentPosition = _realPosition;
    Place(_realPosition);
}

void WinEffectPathEffect::Update(float duration) {
    if (!_start) return;
    // The leader's Delta is negative while its entry time exceeds an interval, as in 0.1 - 0.12 =
    // -0.02; the card then holds the segment's start.
    const Vec3 p = duration < 0 ? _fromPosition : _fromPosition + _currentVelocity * duration;
    const Vec3 card = CardPosition();
    // A jump longer than the way left to the waypoint goes to the waypoint instead.
    _currentPosition = Distance(p, card) > Distance(card, _toPosition) ? _toPosition : p;
    _realPosition = _currentPosition;
    Place(_realPosition);
}

void WinEffectPathEffect::UpdatePoint(int fromIndex) {
    _fromIndex = Wrap(fromIndex);
    // The segment now starts at the card itself, and _time is left alone, so the card keeps its
    // arrival deadline.
    _fromPosition = _realPosition;
    _toIndex = Wrap(_fromIndex + 1);
    _toPosition = Point(_toIndex);
    // A card whose segment time has run out takes its next segment this frame, which replaces
    // this aim; until then it keeps a whole segment's pace instead of dividing by nothing.
    AimAt(_toPosition, _time > 0 ? _time : _pathData->TimeInterval);
}
