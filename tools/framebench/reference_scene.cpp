/*
 * Turns off the round's camera and drawables, then builds a fixed stretch of sea with a camera of
 * its own and scatters a school of fish before it.
 */
#include "framebench/reference_scene.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/data_files.h"

namespace reef::framebench {
namespace {

constexpr int kFish = 150;
constexpr Vector3 kSchoolCenter{80, 27, 32};
// Stretches the unit sphere along each axis, so the fish lie at x 68 to 92, y 22 to 32 and z 18 to
// 46.
constexpr Vector3 kSchoolReach{12, 5, 14};

// The spacing of the heights sets the number of triangles in view. The particles are the seascape's own specks.
constexpr std::string_view kScene = R"(
- template: templates/world/seascape
  components:
    Atmosphere: {settings: {fogColor: [0, 0.619, 0.78], fogStartDistance: 5, fogEndDistance: 75}}
  overrides:
    Floor:
      components:
        Terrain: {size: [160, 100], spacing: 0.31, rimWidth: 0}
        Scatter: {kinds: []}
- name: Reference Camera
  position: [80, 30, 0]
  rotation: [12, 0, 0]
  components:
    Camera: {farClipPlane: 80}
)";

}  // namespace

void BuildReferenceScene() {
    Camera::Main()->gameObject().SetActive(false);
    // Has to come before the building, or the new scene's own drawables would be turned off with
    // the old.
    for (const Ref<Drawable> drawable : FindComponents<Drawable>()) drawable->SetEnabled(false);
    BuildObjects(kScene);
    const Ref<GameObject> fish = LoadTemplate("templates/looks/tang");
    for (int i = 0; i < kFish; ++i) {
        Instantiate(fish, {.position = kSchoolCenter + Random::InsideUnitSphere() * kSchoolReach,
                           .rotation = Euler(0, Random::Range(0.0f, 360.0f), 0)});
    }
}

}  // namespace reef::framebench
