/*
 * Takes one picture of the scene at another size and with fewer cameras, by putting temporary
 * values into the shared camera list, overlays and screen, which are restored on leaving.
 */
#include "engine/render/thumbnail.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_scene.h"
#include "engine/render/screen.h"

namespace reef {
namespace {

/// Gives a variable another value for as long as it lives.
template <class T>
class Substitute {
public:
    Substitute(T& variable, T value) : variable(variable), original(std::exchange(variable, std::move(value))) {}
    ~Substitute() { variable = std::move(original); }

private:
    T& variable;
    T original;
};

}  // namespace

Picture TakeThumbnail(int height, const std::vector<Ref<Camera>>& excluded) {
    RenderScene& scene = Service<RenderScene>();
    std::vector<Camera*> included = scene.cameras;
    for (const Ref<Camera>& camera : excluded) std::erase(included, camera.Get());
    Screen small;
    // Reads the aspect while the real screen is still in place: a height of 90 at 16:9 gives a
    // width of 160.
    small.Resize(RoundToInt(static_cast<float>(height) * Service<Screen>().aspect()), height);

    // The destructors put the originals back in reverse order once the picture is made, and also
    // when taking it throws.
    const Substitute cameras(scene.cameras, included);
    const Substitute overlays(scene.overlays, {});
    const Substitute screen(Service<Screen>(), small);
    return Service<Graphics>().TakePicture();
}

}  // namespace reef
