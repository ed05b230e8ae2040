#pragma once
// The motion of one card in the win celebration's chain: it first flies straight from where it
// lay to its first waypoint, then either runs free from waypoint to waypoint (the leader) or is
// driven in step with the leader (a follower), always along one segment of the figure.
// Positions are in figure space (see WinEffectPathDefine); the card is put at the matching
// world position.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "table/WinEffectPathDefine.h"

class CardView;

class WinEffectPathEffect {
public:
    // A long frame advances a free-running card by at most this many segments.
    static constexpr int MaxSegmentsPerFrame = 10;

    WinEffectPathEffect(std::shared_ptr<const WinEffectPathData> pathData, int fromIndex);

    // Attaches the card and starts its flight to the current segment's end.
    void Enter(engine::RectTransform* transform);
    // Lands the card where it is, at the scale it had when it joined.
    void Exit();
    // Free-running step by the frame time.
    void Update();
    // Locked step: `duration` seconds into the current segment.
    void Update(float duration);
    // Re-aims a card still on its way at the segment starting at `fromIndex`.
    void UpdatePoint(int fromIndex);
    // Takes the segment starting at `fromIndex` (taken modulo the number of waypoints).
    void ToNextPoint(int fromIndex);

    [[nodiscard]] int FromIndex() const { return _fromIndex; }
    [[nodiscard]] int ToIndex() const { return _toIndex; }
    [[nodiscard]] bool Entered() const { return _entered; }
    // Time spent in the current segment.
    [[nodiscard]] float Delta() const { return _time > 0 ? _pathData->TimeInterval - _time : _pathData->TimeInterval; }
    [[nodiscard]] engine::Vec3 RealPosition() const { return _realPosition; }

private:
    void UpdateAimPosition(float dt);
    void UpdateRealPosition(float dt);
    [[nodiscard]] int Wrap(int index) const;
    [[nodiscard]] engine::Vec3 Point(int index) const { return (*_wayPoints)[static_cast<std::size_t>(index)]; }
    // Puts the card at a figure-space position.
    void Place(engine::Vec3 position) const;
    // The card's position in figure space.
    [[nodiscard]] engine::Vec3 CardPosition() const;
    [[nodiscard]] CardView* Card() const;
    void AimAt(engine::Vec3 target, float seconds);

    std::shared_ptr<const WinEffectPathData> _pathData;
    WayPointList _wayPoints;
    engine::Handle<engine::RectTransform> _transform;
    engine::Vec3 _realPosition;
    int _fromIndex = 0;
    int _toIndex = 0;
    engine::Vec3 _currentPosition;
    engine::Vec3 _fromPosition;
    engine::Vec3 _toPosition;
    engine::Vec3 _currentVelocity;
    float _speed = 0;
    float _time = 0;
    bool _start = false;
    bool _entered = false;
    engine::Vec3 _originScale{1, 1, 1};
};
