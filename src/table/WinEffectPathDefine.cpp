/*
 * Holds the waypoints of the four figures and hands them out with their timing. Three figures come
 * from tables through Figure, the fourth is computed by Rhombus; both give immutable shared lists,
 * built once when Instance is first called. GetPathData then wraps a list and a copy of its timing
 * in a new object per call, so celebrations share the points but not the timing.
 */
#include "table/WinEffectPathDefine.h"

#include <cmath>
#include <utility>

using engine::Vec2;
using engine::Vec3;

namespace {

// The order is the running order: from the right tip to the lower left, up to the top, down to the
// lower right, up to the left tip and back, with the strokes crossing inside. The first point is
// not repeated at the end; the motion wraps from index 51 to 0, here from (2.51, 1.44) to (2.76,
// 1.34).
constexpr Vec2 StarPoints[] = {
    {2.76f, 1.34f},   {3.09f, 1.24f},   {3.27f, 1.09f},   {3.25f, 0.84f},   {3.1f, 0.5f},     {2.65f, -0.06f},
    {1.9f, -0.6f},    {1.03f, -1.15f},  {0.24f, -1.74f},  {-0.85f, -2.38f}, {-1.57f, -2.82f}, {-1.88f, -2.91f},
    {-2.06f, -2.84f}, {-2.2f, -2.7f},   {-2.24f, -2.34f}, {-2.1f, -1.54f},  {-1.86f, -0.34f}, {-1.48f, 0.64f},
    {-1.18f, 1.58f},  {-0.84f, 2.55f},  {-0.42f, 3.27f},  {-0.22f, 3.5f},   {0.01f, 3.67f},   {0.32f, 3.52f},
    {0.61f, 3.33f},   {0.94f, 2.66f},   {1.28f, 1.49f},   {1.51f, 0.5f},    {1.82f, -0.57f},  {1.99f, -1.66f},
    {2.21f, -2.37f},  {2.12f, -2.66f},  {2.03f, -2.82f},  {1.83f, -2.86f},  {1.56f, -2.8f},   {0.57f, -2.38f},
    {-0.24f, -1.77f}, {-0.87f, -1.23f}, {-1.73f, -0.5f},  {-2.42f, 0.15f},  {-2.77f, 0.58f},  {-3.08f, 0.85f},
    {-3.29f, 1.06f},  {-3.39f, 1.21f},  {-3.45f, 1.49f},  {-3.26f, 1.67f},  {-2.19f, 1.71f},  {-0.9f, 1.73f},
    {0.02f, 1.7f},    {0.97f, 1.68f},   {1.69f, 1.57f},   {2.51f, 1.44f}};

// Runs round the top lobe, the left lobe, the stem and then the right lobe. A segment takes the
// same time whatever its length, so spacing sets the speed: at 0.1 s each, the jump from (-1.09,
// 0.68) to (0.47, -1.96) is about 3.07 units, or 31 units a second, while the 0.89 units from
// (0.86, -4.42) to (-0.03, -4.42) pass at about 9.
constexpr Vec2 ClubPoints[] = {
    {-0.7f, 1.02f},   {-1.42f, 1.56f},  {-1.67f, 2.25f},  {-1.52f, 2.97f},  {-1.14f, 3.55f},  {-0.44f, 4.02f},
    {0.49f, 4.01f},   {1.12f, 3.67f},   {1.55f, 3.04f},   {1.65f, 2.28f},   {1.41f, 1.58f},   {0.93f, 1.06f},
    {0, 0.76f},       {-0.97f, 0.11f},  {-1.03f, -0.64f}, {-1.42f, -1.21f}, {-1.91f, -1.52f}, {-2.64f, -1.62f},
    {-3.26f, -1.5f},  {-3.9f, -1.05f},  {-4.2f, -0.34f},  {-4.09f, 0.6f},   {-3.63f, 1.28f},  {-2.77f, 1.61f},
    {-1.98f, 1.51f},  {-1.43f, 1.15f},  {-1.09f, 0.68f},  {0.47f, -1.96f},  {0.74f, -2.73f},  {1.22f, -3.55f},
    {1.7f, -4.42f},   {0.86f, -4.42f},  {-0.03f, -4.42f}, {-0.82f, -4.42f}, {-1.71f, -4.42f}, {-1.21f, -3.54f},
    {-0.72f, -2.73f}, {-0.42f, -1.97f}, {0.01f, -1.42f},  {0.96f, -0.46f},  {1.41f, 0.42f},   {1.91f, 1.15f},
    {2.36f, 1.6f},    {3.12f, 1.42f},   {3.75f, 1.06f},   {4.15f, 0.38f},   {4.17f, -0.29f},  {3.92f, -0.97f},
    {3.4f, -1.41f},   {2.82f, -1.6f},   {2.02f, -1.57f},  {1.3f, -1.13f}};

// Climbs the right side to the tip, comes down the mirrored left side, makes a small loop inside
// the body and ends with the stem, whose last point leads back to the first.
constexpr Vec2 SpadePoints[] = {
    {0, -1.33f},      {0.29f, -1.78f},  {0.87f, -2.05f},  {1.62f, -2.38f},  {2.38f, -2.25f},  {3.12f, -1.9f},
    {3.8f, -1.46f},   {4.19f, -0.88f},  {4.17f, -0.13f},  {3.8f, 0.51f},    {3.24f, 1.07f},   {2.7f, 1.8f},
    {2.19f, 2.41f},   {1.46f, 2.87f},   {1.05f, 3.47f},   {0.48f, 3.99f},   {0.16f, 4.72f},   {-0.16f, 4.72f},
    {-0.48f, 3.99f},  {-1.05f, 3.47f},  {-1.46f, 2.87f},  {-2.19f, 2.41f},  {-2.7f, 1.8f},    {-3.24f, 1.07f},
    {-3.8f, 0.51f},   {-4.17f, -0.13f}, {-4.19f, -0.88f}, {-3.8f, -1.46f},  {-3.12f, -1.9f},  {-2.38f, -2.25f},
    {-1.62f, -2.38f}, {-0.87f, -2.05f}, {-0.29f, -1.78f}, {0.41f, -1.4f},   {0.81f, -0.94f},  {0.46f, -0.53f},
    {0, -0.2f},       {-0.46f, -0.53f}, {-0.81f, -0.94f}, {-0.41f, -1.4f},  {0.01f, -2.51f},  {0.44f, -2.97f},
    {0.7f, -3.69f},   {1.15f, -4.34f},  {1.81f, -5.11f},  {0.89f, -5.11f},  {-0.03f, -5.11f}, {-0.92f, -5.11f},
    {-1.83f, -5.11f}, {-1.14f, -4.34f}, {-0.67f, -3.69f}, {-0.4f, -2.98f}};

// N is taken from the table itself, so a table of another length compiles too; the chain counts on
// 52 points, one per card.
template <std::size_t N>
WayPointList Figure(const Vec2 (&points)[N]) {
    std::vector<Vec3> list;
    list.reserve(N);
    for (const Vec2& p : points) list.push_back({p.x, p.y, WinEffectPathDefine::FigureDepth});
    return std::make_shared<const std::vector<Vec3>>(std::move(list));
}

// The rhombus walked from its right corner counter-clockwise, 13 equal steps per side, rounded
// to two decimals like the hand-drawn figures.
WayPointList Rhombus() {
    constexpr Vec2 corners[] = {{3.5f, 0}, {0, 4.5f}, {-3.5f, 0}, {0, -4.5f}};
    constexpr int steps = 13;
    const auto round2 = [](float v) { return std::round(v * 100) / 100; };
    std::vector<Vec3> list;
    for (int side = 0; side < 4; ++side) {
        const Vec2 from = corners[side];
        // The modulo joins the last corner to the first and so closes the loop.
        const Vec2 to = corners[(side + 1) % 4];
        // Stops short of the far corner, which is step 0 of the next side; 4 x 13 gives 52 points
        // with no duplicate.
        for (int k = 0; k < steps; ++k) {
            // On the first side, k = 1 gives (3.5 - 3.5 / 13, 4.5 / 13) = (3.2308, 0.3462),
            // rounded to (3.23, 0.35).
            const Vec2 p = from + (to - from) * (static_cast<float>(k) / steps);
            list.push_back({round2(p.x), round2(p.y), WinEffectPathDefine::FigureDepth});
        }
    }
    return std::make_shared<const std::vector<Vec3>>(std::move(list));
}

}  // namespace

WinEffectPathData::WinEffectPathData(const WinEffectPathTimeData& timeData, WayPointList wayPoints, bool)
    : TimeInterval(timeData.TimeInterval),
      EnterTime(timeData.EnterTime),
      EnterSpeed(timeData.EnterSpeed),
      LastDelayTime(timeData.LastDelayTime),
      WayPoints(std::move(wayPoints)) {}

WinEffectPathDefine::WinEffectPathDefine()
    : StarWayPointsData(Figure(StarPoints)),
      ClubWayPointsData(Figure(ClubPoints)),
      DiamondWayPointsData(Rhombus()),
      SpadeWayPointsData(Figure(SpadePoints)) {}

// Built on the first call and kept until the program ends.
WinEffectPathDefine& WinEffectPathDefine::Instance() {
    static WinEffectPathDefine instance;
    return instance;
}

// A later change to the public timing fields reaches only data made after it. One lap takes 52 x
// 0.08 = 4.16 s on the rhombus and 52 x 0.1 = 5.2 s on the other figures.
std::shared_ptr<WinEffectPathData> WinEffectPathDefine::GetPathData(WinEffectPathType type) const {
    switch (type) {
        case WinEffectPathType::Club:
            return std::make_shared<WinEffectPathData>(ClubPortraitTimeData, ClubWayPointsData, true);
        case WinEffectPathType::Diamond:
            return std::make_shared<WinEffectPathData>(DiamondPortraitTimeData, DiamondWayPointsData, true);
        case WinEffectPathType::Spade:
            return std::make_shared<WinEffectPathData>(SpadePortraitTimeData, SpadeWayPointsData, true);
        default:
            return std::make_shared<WinEffectPathData>(StarPortraitTimeData, StarWayPointsData, true);
    }
}

// Only the depth changes: a figure point at z = 100 lands on the table plane at z = 0, and
// WorldToFigure undoes it exactly that way round.
Vec3 WinEffectPathDefine::FigureToWorld(Vec3 figurePoint) {
    return {figurePoint.x, figurePoint.y, figurePoint.z - FigureDepth};
}

Vec3 WinEffectPathDefine::WorldToFigure(Vec3 worldPoint) {
    return {worldPoint.x, worldPoint.y, worldPoint.z + FigureDepth};
}
