/*
 * Wraps Detour's path corridor, which keeps a position and the polygons ahead of it joined while
 * the agent moves. `PlanTo` replaces the polygons, `SlideToward` moves the position through them,
 * and `FindCorners` reads off the turns. The corridor works on the flat plan, and heights are
 * added only to what is returned.
 */
#include "engine/navigation/path_follower.h"

#include <array>

#include "engine/navigation/nav_mesh.h"

namespace reef {
namespace {

constexpr int kMostPolygons = 256;
constexpr int kMostCorners = 32;

}  // namespace

// The owner must already have a mesh, since its pointer is dereferenced here.
PathFollower::PathFollower(NavMesh& owner, const WalkableMesh::Spot& start) : owner(owner), mesh(*owner.walkable()) {
    corridor.init(kMostPolygons);
    corridor.reset(start.polygon, &start.point.x);
}

bool PathFollower::isValid() const { return owner && owner == NavMesh::instance; }

Vector3 PathFollower::position() const { return mesh.OnGround({corridor.getPos()[0], 0, corridor.getPos()[2]}); }

bool PathFollower::PlanTo(Vector3 goal) {
    const auto end = mesh.Nearest(goal);
    if (!end) return false;

    // Detour's corridor takes fewer polygons than the number it was initialised with, so one less
    // is asked for.
    std::array<dtPolyRef, kMostPolygons - 1> polygons;
    int count = 0;
    mesh.query.findPath(corridor.getFirstPoly(), end->polygon, corridor.getPos(), &end->point.x, &mesh.filter,
                        polygons.data(), &count, polygons.size());
    if (count == 0) return false;

    // A goal that is cut off leaves a path that stops short of it.
    Vector3 reached = end->point;
    // A goal that was reached lies in the last polygon, and so stays where it is.
    mesh.query.closestPointOnPoly(polygons[count - 1], &end->point.x, &reached.x, nullptr);
    corridor.setCorridor(&reached.x, polygons.data(), count);

    // The search knows only the middles of edges, which among large polygons can miss the straight way.
    const float distance = Distance(WalkableMesh::OnPlan(position()), reached);
    corridor.optimizePathVisibility(&reached.x, distance, &mesh.query, &mesh.filter);
    return true;
}

void PathFollower::SlideToward(Vector3 point) {
    const Vector3 onPlan = WalkableMesh::OnPlan(point);
    // One sum checks both coordinates, as a NaN or an infinity in either makes it not finite.
    if (std::isfinite(onPlan.x + onPlan.z)) corridor.movePosition(&onPlan.x, &mesh.query, &mesh.filter);
}

void PathFollower::FindCorners(std::vector<Vector3>& corners) {
    std::array<float, 3 * kMostCorners> points;
    std::array<unsigned char, kMostCorners> flags;
    std::array<dtPolyRef, kMostCorners> polygons;
    const int count =
        corridor.findCorners(points.data(), flags.data(), polygons.data(), kMostCorners, &mesh.query, &mesh.filter);

    // The list thus always holds at least one point after a plan, even at the goal, and
    // `hasPath()` stays true there.
    corners.assign(1, position());
    for (int i = 0; i < count; ++i) corners.push_back(mesh.OnGround({points[3 * i], 0, points[3 * i + 2]}));
}

}  // namespace reef
