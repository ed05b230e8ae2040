#pragma once
// The four figures the win celebration's card chain runs around, each a closed loop of 52
// waypoints (one per card) with the timing of its run. The points are in figure space: the
// table's world space (centred on the canvas, y up, 1 unit = 100 UI units) seen from a camera
// 100 units in front of it, so every point has z = 100; FigureToWorld takes that depth off.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

enum class WinEffectPathType { Star = 0, Club = 1, Diamond = 2, Spade = 3 };

// The timing of one figure.
struct WinEffectPathTimeData {
    // Seconds for one card to go from one waypoint to the next.
    float TimeInterval = 0;
    // Planned seconds for a card to reach its first waypoint.
    float EnterTime = 0;
    // Carried along; the motion does not read it.
    float EnterSpeed = 0;
    // Seconds the chain runs on after the last card has joined.
    float LastDelayTime = 0;
};

using WayPointList = std::shared_ptr<const std::vector<engine::Vec3>>;

// A figure ready for use: its timing copied, its points shared.
struct WinEffectPathData {
    WinEffectPathData(const WinEffectPathTimeData& timeData, WayPointList wayPoints, bool isRightHand);

    float TimeInterval;
    float EnterTime;
    float EnterSpeed;
    float LastDelayTime;
    WayPointList WayPoints;
};

class WinEffectPathDefine {
public:
    // The depth of the figures in front of the table plane.
    static constexpr float FigureDepth = 100;

    static WinEffectPathDefine& Instance();

    // Club, Diamond or Spade; any other value gives the star.
    [[nodiscard]] std::shared_ptr<WinEffectPathData> GetPathData(WinEffectPathType type) const;

    [[nodiscard]] static engine::Vec3 FigureToWorld(engine::Vec3 figurePoint);
    [[nodiscard]] static engine::Vec3 WorldToFigure(engine::Vec3 worldPoint);

    WinEffectPathTimeData StarPortraitTimeData{0.1f, 0.12f, 1.8f, 2};
    WinEffectPathTimeData ClubPortraitTimeData{0.1f, 0.12f, 5, 2};
    WinEffectPathTimeData DiamondPortraitTimeData{0.08f, 0.12f, 2.5f, 2};
    WinEffectPathTimeData SpadePortraitTimeData{0.1f, 0.12f, 2.5f, 2};
    WayPointList StarWayPointsData;
    WayPointList ClubWayPointsData;
    WayPointList DiamondWayPointsData;
    WayPointList SpadeWayPointsData;

private:
    WinEffectPathDefine();
};
