/*
 * Checks cameras, generated meshes, terrain, scattered props and particles against numbers that
 * follow from plain geometry, with no graphics service present. Models and most scenes are YAML
 * text that goes through the loaders, so the tests read finished objects: vertices, grid heights,
 * draw lists, physics hits. The scatter tests first look up where a prop ended up and measure from
 * there. Two tests load the shipped seascape and so judge its data too.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/models/model.h"
#include "engine/render/passes/draw_list.h"
#include "engine/render/sea/scatter.h"
#include "engine/render/sea/sea.h"
#include "engine/render/sea/terrain.h"
#include "support/world_test.h"

namespace reef {
namespace {

/// What needs no graphics context.
class SceneryTest : public WorldTest {
protected:
    // Runs after each test of this fixture, while the world still exists, so a test that brings a
    // Graphics service into being fails here.
    ~SceneryTest() override { EXPECT_EQ(FindService<Graphics>(), nullptr); }

    // Each call takes a new file name from the counter (models/test1, models/test2), so a model
    // loaded earlier cannot answer for a later one.
    AssetRef<Model> ModelOf(std::string_view part) {
        const std::string file = fmt::format("models/test{}", ++modelCount);
        ProvideDataFile(file, fmt::format("It: {{type: Model, parts: [{{{}}}]}}", part));
        return LoadAsset<Model>(file + "#It");
    }

    int modelCount = 0;
};

/// Positive only for a closed mesh whose triangles face outward.
float Volume(const Mesh& mesh) {
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    // Each term is six times the signed volume of the tetrahedron between a triangle and the
    // origin. Over a closed mesh the pieces outside it cancel, so the origin may lie anywhere.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2)));
    return volume / 6;
}

// The eye looks along +x, so the point is 10 ahead, 5 up and 5 to the right. At 90 degrees half
// the view is 10 high there, and the point sits halfway to the top: 360 + 180 = 540, and across
// 640 + 180 = 820, on a screen of 1280 by 720.
TEST_F(SceneryTest, ScreenPointsRaysAndTheFrustumAgree) {
    EXPECT_FALSE(Camera::Main());
    Build(
        "- {name: Eye, tag: MainCamera, position: [1, 2, 3], rotation: [0, 90, 0], components: {Camera: {fieldOfView: "
        "90, farClipPlane: 50}}}");
    const Camera& camera = *Camera::Main();
    const Vector3 point(11, 7, -2);
    EXPECT_THAT(camera.WorldToScreenPoint(point), IsNear(Vector3(820, 540, 10), 0.01f));
    EXPECT_LT(camera.WorldToScreenPoint({-5, 2, 3}).z, 0);
    const Ray ray = camera.ScreenPointToRay({820, 540});
    EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), IsNear(point, 0.001f));

    // At depth 10 the view ends at y 12, and the far plane stands at x 51. The centres at y 13 and
    // x 51.5 are outside while their boxes still reach in; those at y 15 and x 53 miss.
    const std::pair<Vector3, bool> boxes[] = {{point, true},        {{-5, 2, 3}, false},   {{11, 13, 3}, true},
                                              {{11, 15, 3}, false}, {{51.5f, 2, 3}, true}, {{53, 2, 3}, false}};
    for (const auto& [center, isSeen] : boxes) {
        EXPECT_EQ(camera.Sees({center, Vector3(1)}), isSeen) << testing::PrintToString(center);
    }
}

TEST_F(SceneryTest, ShapesFaceOutwardAndHaveTheirSize) {
    // Scale 2 gives a sphere of radius 1. The first body is two elliptic cones, each 3 long on
    // half axes 1 and 2: 2 * (2 pi * 3 / 3) = 4 pi. Reversed points and mirrored parts must still
    // face outward, or the sum would shrink or turn negative.
    const std::pair<const char*, float> cases[] = {
        {"shape: Ellipsoid, scale: 2", 4 * kPi / 3},
        {"shape: Ellipsoid, scale: 2, position: [3, 0, 0], mirrored: true", 8 * kPi / 3},
        {"shape: Ellipsoid, scale: 2, faceted: true, repeat: {count: 3, shift: [0, 3, 0]}", 4 * kPi},
        {"shape: Cone, scale: [2, 3, 2]", kPi},
        {"shape: Body, points: [[-3, 0, 0, 0], [0, 1, 2, 0], [3, 0, 0, 0]]", 4 * kPi},
        {"shape: Body, points: [[3, 0, 0, 0], [0, 1, 2, 0], [-3, 0, 0, 0]], bands: [red, blue]", 4 * kPi},
        {"shape: Fin, points: [[0, 2, -2, 1], [3, 0, 0, 0]]", 2 * kPi},
        {"shape: Tube, points: [[0, 0, 0, 1], [0, 0, -3, 0]]", kPi},
    };
    for (const auto& [part, volume] : cases) {
        const AssetRef<Model> model = ModelOf(fmt::format("sides: 36, {}", part));
        // Flat sides cut inside the round shape: 36 of them enclose about 0.5% less area than the
        // circle, which the 2% allows for.
        EXPECT_NEAR(Volume(model->mesh(Detail::Full)), volume, volume * 0.02f) << part;
        EXPECT_LT(model->mesh(Detail::Coarse).triangleCount(), model->mesh(Detail::Full).triangleCount()) << part;
    }
    EXPECT_THROW(ModelOf("shape: Tube, points: [[0, 0, 0, 1]]"), DataError);
    EXPECT_THROW(ModelOf("sides: 100000"), DataError);
}

TEST_F(SceneryTest, TerrainHeightsFollowItsTrianglesAndItsRimClosesItIn) {
    auto& terrain = Make<Terrain>("size: [200, 160], heightRange: [8, 22], rimWidth: 30, rimHeight: 50");
    terrain.transform().SetPosition({10, 1, 20});
    EXPECT_EQ(Terrain::Active(), &terrain);
    EXPECT_EQ(terrain.heights().size(), 101u * 81u);

    const Vector3 origin = terrain.transform().position();
    const auto isOnGround = [&](Vector3 local) {
        return std::abs(terrain.SampleHeight(origin + local) - 1 - local.y) < 1e-3f;
    };
    RangedFloat seen{100, 0};
    // These cells keep clear of the rim, which is 30 wide: with cells of 2, point 16 is 32 from
    // the near edges and point 64 is 160 - 128 = 32 from the far one.
    for (int i = 16; i < 64; ++i) {
        // The two ends of the edge that splits a cell. With either remaining corner they form a
        // triangle, and a third of the sum is its centre, where blending all four corners would in
        // general give another height.
        const Vector3 shared = terrain.GridPoint(i + 1, i) + terrain.GridPoint(i, i + 1);
        EXPECT_TRUE(isOnGround((shared + terrain.GridPoint(i, i)) / 3.0f));
        EXPECT_TRUE(isOnGround((shared + terrain.GridPoint(i + 1, i + 1)) / 3.0f));
        seen = {std::min(seen.min, terrain.GridPoint(i, i).y), std::max(seen.max, terrain.GridPoint(i, i).y)};
        EXPECT_GT(std::min(terrain.GridPoint(0, i).y, terrain.GridPoint(i, 80).y), 41);
    }
    EXPECT_GE(seen.min, 8);
    EXPECT_LE(seen.max, 22);
    // On a flat floor the triangle checks would pass under any interpolation, so the ground has to
    // vary.
    EXPECT_GT(seen.max - seen.min, 4);
    // Far outside, the nearest edge point counts: last column, first row, plus the 1 by which the
    // terrain was raised.
    EXPECT_FLOAT_EQ(terrain.SampleHeight({1e9f, 0, -1e9f}), 1 + terrain.GridPoint(100, 0).y);
    EXPECT_TRUE(std::isfinite(terrain.SampleHeight(Vector3(std::nanf("")))));
}

TEST_F(SceneryTest, ScatteredPropsStandOnSuitableGround) {
    Build(R"(
- {name: Eye, position: [50, 120, 50], rotation: [90, 0, 0], components: {Camera: {}}}
- name: Floor
  components:
    Terrain: {heightRange: [0, 20]}
    Scatter: {kinds: [{model: {parts: [{scale: 10}]}, count: 50, heights: [10, 15]}]}
)");
    DrawList list;
    list.Gather(On<Camera>("Eye"));
    std::erase_if(list.opaque, [](const MeshDraw& draw) { return draw.surface == Surface::PlainGround; });
    EXPECT_EQ(list.opaque.size(), 50u);
    for (const MeshDraw& draw : list.opaque) {
        const Vector3 place(draw.appearance.localToWorld[3]);
        EXPECT_FLOAT_EQ(place.y, Terrain::Active()->SampleHeight(place));
        EXPECT_NEAR(place.y, 12.5f, 2.5f);
    }
}

TEST_F(SceneryTest, ABallIsMovedOutOfTheCoreOfAPropOnEverySide) {
    Build(R"(
- {name: Eye, position: [50, 120, 50], rotation: [90, 0, 0], components: {Camera: {}}}
- name: Floor
  components:
    Terrain:
    Scatter: {kinds: [{model: {parts: [{scale: 10}]}, count: 1, scale: [2, 2], tilt: 0,
               solid: [{center: [0, 1.5, 0], radius: 8, height: 19}]}]}
)");
    DrawList list;
    list.Gather(On<Camera>("Eye"));
    std::erase_if(list.opaque, [](const MeshDraw& draw) { return draw.surface == Surface::PlainGround; });
    ASSERT_EQ(list.opaque.size(), 1u);
    // Scale 2 doubles the solid part: centre 3 up, radius 16, height 38. Its inner segment reaches
    // 38 / 2 - 16 = 3 above the centre, so its upper end is 6 above the prop's foot, with the
    // surface 16 away sideways and upward.
    const Vector3 top = Vector3(list.opaque[0].appearance.localToWorld[3]) + kUp * 6.0f;
    // The core is wider than a cell, so these points lie in the cells around the prop's own.
    Scatter& scatter = On<Scatter>("Floor");
    // A ball of radius 1 touches at 17, so at 16.5 it moves out by 0.5 and at 17.5 it stays. Down
    // is left out because the core goes on below this point.
    for (const Vector3& side : {kRight, -kRight, kForward, -kForward, kUp}) {
        EXPECT_LT(Distance(scatter.WayOut(top + side * 16.5f, 1), side * 0.5f), 0.001f);
        EXPECT_EQ(scatter.WayOut(top + side * 17.5f, 1), Vector3());
    }
}

TEST_F(SceneryTest, ASolidPropIsAnObjectThatRaysHitAndThatFadesAndHidesAsItsRendererDoes) {
    Build(R"(
- {name: Eye, position: [50, 120, 50], rotation: [90, 0, 0], components: {Camera: {}}}
- name: Floor
  components:
    Terrain:
    Scatter: {solidLayer: Rock, kinds: [{model: {parts: [{scale: 10}]}, count: 1, scale: [2, 2], tilt: 0,
              solid: [{center: [0, 1, 0], radius: 5, height: 12, direction: X}]}]}
)");
    const auto pieces = FindComponents<ScatterPiece>();
    ASSERT_EQ(pieces.size(), 1u);
    const Vector3 place = pieces[0]->transform().position();
    EXPECT_EQ(pieces[0]->gameObject().layer(), LayerNamed("Rock"));
    // The capsule lies along x, so its top is centre plus radius, doubled: 2 * (1 + 5) = 12 above
    // the prop.
    const auto hit = Physics::Raycast({place + Vector3(0, 50, 0), -kUp}, 99, LayerMask::Of({"Rock"}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, place.y + 12, 0.01f) << "its capsule, at twice the size";
    EXPECT_THAT(On<Scatter>("Floor").WayOut(hit->point, 1), IsNear(kUp, 0.01f));

    const auto drawn = [&] {
        DrawList list;
        list.Gather(On<Camera>("Eye"));
        std::erase_if(list.opaque, [](const MeshDraw& draw) { return draw.surface == Surface::PlainGround; });
        return fmt::format("{} solid, {} see-through", list.opaque.size(), list.translucent.size());
    };
    EXPECT_EQ(drawn(), "1 solid, 0 see-through");
    const AssetRef<Material> material = pieces[0]->material();
    material->blend = Blend::Fade;
    material->color.a = 0.25f;
    EXPECT_EQ(drawn(), "0 solid, 1 see-through");
    pieces[0]->SetEnabled(false);
    EXPECT_EQ(drawn(), "0 solid, 0 see-through");
}

TEST_F(SceneryTest, TheSolidPartsOfTheShippedRocksHoldAllThatIsDrawnOfThemAboveTheGround) {
    Instantiate(LoadTemplate("templates/world/seascape"));
    int solidKinds = 0;
    for (const ScatterKind& kind : FindComponent<Scatter>()->kinds) {
        if (kind.solid.empty()) continue;
        ++solidKinds;
        for (const Detail detail : {Detail::Full, Detail::Coarse}) {
            for (const MeshVertex& vertex : kind.model->mesh(detail).vertices) {
                const Vector3 point = vertex.position;
                if (point.y < 0) continue;
                // Signed distance to the capsule's surface, negative inside. The height counts
                // both round ends, so height 12 with radius 5 leaves an inner segment of 1 to each
                // side; a capsule no longer than it is wide counts as a sphere.
                const auto outside = [&](const SolidPart& part) {
                    const Vector3 axis = part.direction == CapsuleCollider::Axis::X   ? kRight
                                         : part.direction == CapsuleCollider::Axis::Y ? kUp
                                                                                      : kForward;
                    const float half = std::max(part.height / 2 - part.radius, 0.0f);
                    const Vector3 offset = point - part.center;
                    const Vector3 nearest = axis * Clamp(Dot(offset, axis), -half, half);
                    return Distance(offset, nearest) - part.radius;
                };
                float least = std::numeric_limits<float>::max();
                for (const SolidPart& part : kind.solid) least = std::min(least, outside(part));
                ASSERT_LE(least, 0.01f) << kind.model->name << " at " << testing::PrintToString(point);
            }
        }
    }
    // Kinds without solid parts are skipped above, so this count keeps the test from passing with
    // nothing checked.
    EXPECT_EQ(solidKinds, 4);
}

TEST_F(SceneryTest, TheShippedLagoonIsClosedByLandOnEverySide) {
    Instantiate(LoadTemplate("templates/world/seascape"));
    const Terrain& floor = *Terrain::Active();
    const float level = FindComponent<Sea>()->level();
    // One index runs along all four edges, which relies on the floor having as many rows as
    // columns.
    const int last = floor.columns() - 1;
    for (int i = 0; i <= last; ++i) {
        for (const auto& [column, row] : {std::pair(0, i), {last, i}, {i, 0}, {i, last}}) {
            ASSERT_GT(floor.GridPoint(column, row).y, level) << column << ", " << row;
        }
    }
}

TEST_F(SceneryTest, ParticlesComeByRateAndBurstAndRunOut) {
    Ref<ParticleSystem> system = Make<ParticleSystem>(
        "loop: false, duration: 1, rate: 20, burst: 5, startLifetime: [2, 2], spread: 0, destroyWhenDone: true");
    RunFor(1.5f);
    EXPECT_FALSE(system->isPlaying());
    // One second at 20 a second plus the burst of 5 makes 25, with one to spare for how births
    // fall on frames. None has outlived its 2 seconds yet.
    EXPECT_NEAR(system->particleCount(), 25, 1);
    EXPECT_THAT(system->particles().front().position, IsNear(Vector3(0, 0, 1.5f), 0.05f));
    RunFor(1.6f);
    EXPECT_FALSE(system);
}

TEST_F(SceneryTest, PlayReachesChildrenAndEmitNeedsNoPlay) {
    Build(R"(
- name: Parent
  components: {ParticleSystem: {playOnAwake: false, emissionEnabled: false, maxParticles: 4}}
  children: [{name: Child, components: {ParticleSystem: {playOnAwake: false}}}]
)");
    auto& parent = On<ParticleSystem>("Parent");
    auto& child = On<ParticleSystem>("Child");
    parent.Play();
    RunFor(0.5f);
    EXPECT_EQ(parent.particleCount(), 0);
    EXPECT_GT(child.particleCount(), 0);

    parent.Stop();
    RunFor(1.1f);
    EXPECT_EQ(child.particleCount(), 0);
    // Emit works while stopped and with emission off, but maxParticles still holds: of 9 asked
    // for, 4 appear.
    parent.Emit(9);
    EXPECT_EQ(parent.particleCount(), 4);
}

TEST_F(SceneryTest, BubblesPopAtTheSurface) {
    Make<Sea>().transform().SetPosition({0, 2, 0});
    auto& bubbles = Make<ParticleSystem>(
        "rate: 0, startSpeed: [0, 0], startLifetime: [9, 9], acceleration: [0, 4, 0], popsAtSurface: true");
    bubbles.Emit(3);
    RunFor(0.9f);
    EXPECT_EQ(bubbles.particleCount(), 3);
    RunFor(0.2f);
    EXPECT_EQ(bubbles.particleCount(), 0);
}

}  // namespace
}  // namespace reef
