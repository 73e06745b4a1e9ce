/*
 * Renders small scenes offscreen and checks the colours of single pixels. The fixture puts a
 * camera at the origin before a blue background, and the helpers place models, take a picture and
 * turn world points into pixels. Each picture is drawn anew from the current scene, so changes
 * show without stepping the world; steps are taken where time itself matters, as for beats,
 * particles, trails and caustics. Render settings are shared by the whole scene, which the fog and
 * light tests rely on.
 */
#include <set>

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/render_scene.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/render/sea/sea.h"
#include "engine/render/texture.h"
#include "support/world_test.h"

namespace reef {

namespace {

// With the view 10 units wide at a distance of 5, a unit there is 6.4 pixels and the middle is
// pixel 32.
constexpr int kSide = 64;

// Loaded under the name models/test, with the part after # choosing a model. Flag's flex runs
// along its height: the lower edge stays put and the upper one swings sideways.
constexpr const char* kModels = R"(
Panel: {type: Model, parts: [{shape: Panel}]}
Ball: {type: Model, parts: [{shape: Ellipsoid, sides: 12}]}
Flag:
  type: Model
  parts: [{shape: Panel}]
  flex: [{axis: [0, 1, 0], from: -0.5, to: 0.5, swing: [1, 0, 0]}]
)";

// Alpha is left out, so pictures are compared by what is seen.
float Difference(Color a, Color b) { return Length(Vector3(a.r - b.r, a.g - b.g, a.b - b.b)); }

MATCHER_P(Shows, color, color.ToHex()) {
    *result_listener << "which is " << arg.ToHex();
    return Difference(arg, color) < 0.05f;
}

/// A camera at the origin whose picture spans -5 to 5 at a distance of 5.
class DrawingTest : public WorldTest {
protected:
    // The square screen makes the view equally wide and high. The models have to be provided
    // before anything built by a test refers to them.
    DrawingTest() {
        Service<Screen>().Resize(kSide, kSide);
        ProvideDataFile("models/test", kModels);
        Build("- {name: Eye, tag: MainCamera, components: {Camera: {fieldOfView: 90, backgroundColor: blue}}}");
    }

    Camera& camera() { return On<Camera>("Eye"); }

    // In the format string the doubled braces come out as single ones around the material's text,
    // so every renderer made here gets a material written out for it alone.
    MeshRenderer& Show(std::string_view model, Vector3 at, float size, std::string_view material) {
        auto& renderer =
            Make<MeshRenderer>(fmt::format("model: models/test#{}, sharedMaterial: {{{}}}", model, material));
        renderer.transform().SetPosition(at);
        renderer.transform().SetLocalScale(Vector3(size));
        return renderer;
    }
    MeshRenderer& ShowFlat(Vector3 at, float size, std::string_view color) {
        return Show("Panel", at, size, fmt::format("shader: Unlit, color: {}", color));
    }

    static Picture Draw() { return Service<Graphics>().TakePicture(); }
    static Color Middle() { return Draw().At(kSide / 2, kSide / 2); }
    // Takes a new picture on every call. Pixel rows count upwards from the bottom, as world Y
    // does: the point (2.5, 2.5, 5) is at 32 + 2.5 * 6.4 = 48 both ways.
    Color ColorAt(Vector3 point) {
        const Vector3 pixel = camera().WorldToScreenPoint(point);
        return Draw().At(ToInt(pixel.x), ToInt(pixel.y));
    }
};

TEST_F(DrawingTest, ThingsAppearWhereTheyAreAndTheNearerHidesTheFarther) {
    // Both panels are centred on pixel (48, 48). The near one covers about 42 to 54 and the far
    // one 35 to 61, so (38, 38) shows the far one alone. It is also created second, so it would
    // cover the near one if depth were ignored.
    ShowFlat({2.5f, 2.5f, 5}, 2, "red");
    ShowFlat({5, 5, 10}, 8, "green");
    const Picture picture = Draw();
    EXPECT_THAT(picture.At(48, 48), Shows(Color::red));
    EXPECT_THAT(picture.At(38, 38), Shows(Color::green));
    EXPECT_THAT(picture.At(16, 48), Shows(Color::blue));
    EXPECT_THAT(picture.At(48, 16), Shows(Color::blue));

    // The field of view is vertical: a wider screen shows more at the sides and keeps the scale.
    // The middle moves to 64 and the panel to 64 + 16 = 80.
    Service<Screen>().Resize(2 * kSide, kSide);
    EXPECT_THAT(Draw().At(80, 48), Shows(Color::red));

    const ScratchFolder folder;
    picture.SavePng(folder.path() / "shot.png");
    EXPECT_GT(std::filesystem::file_size(folder.path() / "shot.png"), 100u);
    EXPECT_THROW(picture.SavePng(folder.path() / "missing" / "shot.png"), std::runtime_error);
}

TEST_F(DrawingTest, LeavesOutWhatIsHiddenMaskedOrOutOfView) {
    MeshRenderer& panel = ShowFlat({0, 0, 5}, 2, "red");
    ShowFlat({0, 0, -5}, 2, "red");
    ShowFlat({40, 0, 5}, 2, "red");
    EXPECT_THAT(Middle(), Shows(Color::red));
    // One panel is two triangles. The ones behind the camera and far to the side aren't even sent
    // to be drawn.
    EXPECT_EQ(Service<Graphics>().trianglesDrawn(), 2);

    panel.SetEnabled(false);
    EXPECT_THAT(Middle(), Shows(Color::blue));
    panel.SetEnabled(true);
    camera().cullingMask = ~LayerMask::Of({"Default"});
    EXPECT_THAT(Middle(), Shows(Color::blue));
    // With no camera left the picture is black rather than the camera's blue.
    camera().SetEnabled(false);
    EXPECT_THAT(Middle(), Shows(Color::black));
}

// What is drawn is sent to the driver afresh each frame, into room that is kept: more than before, and then fewer.
TEST_F(DrawingTest, EachFrameShowsWhatIsThereThenAsThingsComeAndGo) {
    std::vector<MeshRenderer*> panels;
    for (int i = 0; i < 16; ++i) {
        // A grid of four by four with centres from -3.75 to 3.75, 2.5 apart, so panels of size 1
        // leave gaps between them.
        panels.push_back(&ShowFlat({-3.75f + 2.5f * (i % 4), -3.75f + 2.5f * (i / 4), 5}, 1, "red"));
    }
    // Goes from 1 panel to 16, then to 2 and to none. Anything left over from the fuller frame
    // would show as red where blue is expected.
    for (const std::set<int>& shown : {std::set{15}, std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                                       std::set{0, 5}, std::set<int>{}}) {
        for (int i = 0; i < 16; ++i) panels[i]->SetEnabled(shown.contains(i));
        const Picture picture = Draw();
        for (int i = 0; i < 16; ++i) {
            const Vector3 pixel = camera().WorldToScreenPoint(panels[i]->transform().position());
            EXPECT_THAT(picture.At(ToInt(pixel.x), ToInt(pixel.y)), Shows(shown.contains(i) ? Color::red : Color::blue))
                << "panel " << i << " of " << shown.size();
        }
    }
}

TEST_F(DrawingTest, MaterialsColourLightAndBlend) {
    // Lit materials get this ambient light and nothing else, as the scene has no lights: red comes
    // out as 0.25 red, and emission is added at full strength.
    Service<RenderSettings>().ambientFromAbove = Service<RenderSettings>().ambientFromBelow = {0.25f, 0.25f, 0.25f};
    // Alpha has no effect unless the material blends: Fade mixes half red with half blue, while
    // Additive adds red to blue. For the texture, a scale of 0.5 and an offset of 0.5 map 0 to 1
    // onto 0.5 to 1, its right half, which is the green one of its two pixels.
    const std::pair<const char*, Color> cases[] = {
        {"color: red", {0.25f, 0, 0}},
        {"color: red, emissionColor: green", {0.25f, 1, 0}},
        {"shader: Unlit, color: [1, 0, 0, 0.5]", Color::red},
        {"shader: Unlit, color: [1, 0, 0, 0.5], blend: Fade", {0.5f, 0, 0.5f}},
        {"shader: Unlit, color: red, blend: Additive", Color::magenta},
        {"shader: Unlit, mainTexture: {width: 2, across: [[0.4, red], [0.6, green]], smooth: false}, "
         "mainTextureScale: 0.5, mainTextureOffset: [0.5, 0]",
         Color::green},
        {"shader: Unlit, blend: Fade, mainTexture: {across: [[0, clear]]}", Color::blue},
    };
    for (const auto& [material, expected] : cases) {
        MeshRenderer& ball = Show("Ball", {0, 0, 5}, 4, material);
        EXPECT_THAT(Middle(), Shows(expected)) << material;
        // Otherwise the next ball would be drawn in the same place as this one.
        DestroyNow(ball.gameObject());
    }
}

TEST_F(DrawingTest, LightsFallOnTheSideThatFacesThem) {
    Show("Ball", {0, 0, 5}, 5, "color: gray");
    // It shines towards negative X and so lights the side of the ball that faces positive X. The
    // green light stands on the other side.
    Make<Light>("color: red").transform().LookAt(-kRight);
    Make<Light>("type: Point, color: green, range: 20").transform().SetPosition({-7, 0, 2});
    const Color right = ColorAt({2.5f, 0, 5});
    const Color left = ColorAt({-2.5f, 0, 5});
    EXPECT_GT(right.r, left.r + 0.15f);
    EXPECT_GT(left.g, right.g + 0.2f);
}

TEST_F(DrawingTest, AnOwnMaterialChangesOneRendererOnly) {
    MeshRenderer& left = ShowFlat({-2, 0, 5}, 2, "red");
    ShowFlat({2, 0, 5}, 2, "red").sharedMaterial = left.sharedMaterial;
    // Asking for the own material gives this renderer a copy of the shared one, and later calls
    // return the same copy. Changing sharedMaterial->color instead would turn both panels green.
    left.material()->color = Color::green;
    EXPECT_EQ(left.material(), left.material());
    EXPECT_THAT(ColorAt({-2, 0, 5}), Shows(Color::green));
    EXPECT_THAT(ColorAt({2, 0, 5}), Shows(Color::red));
}

TEST_F(DrawingTest, CamerasDrawByDepthAndClearAsTheyAreTold) {
    // The red panel fills the view and hides the green one behind it. Only the second camera's
    // mask picks out the green one alone.
    ShowFlat({0, 0, 2}, 8, "red");
    ShowFlat({0, 0, 9}, 4, "green").gameObject().SetLayer(LayerNamed("UI"));
    auto& second = Make<Camera>("depth: 1, cullingMask: UI, backgroundColor: white");
    // SolidColor wipes the first picture, so the corner is white. DepthOnly keeps the colours but
    // forgets the depths, so the farther green shows over red. Nothing keeps the depths too, and
    // green stays hidden. With depth -1 the second camera draws first and the main one clears its
    // work away.
    const std::tuple<ClearMode, float, Color, Color> cases[] = {{ClearMode::SolidColor, 1, Color::green, Color::white},
                                                                {ClearMode::DepthOnly, 1, Color::green, Color::red},
                                                                {ClearMode::Nothing, 1, Color::red, Color::red},
                                                                {ClearMode::SolidColor, -1, Color::red, Color::red}};
    for (const auto& [mode, depth, middle, corner] : cases) {
        second.clearMode = mode;
        second.depth = depth;
        const Picture picture = Draw();
        EXPECT_THAT(picture.At(32, 32), Shows(middle)) << EnumName(mode);
        EXPECT_THAT(picture.At(2, 2), Shows(corner)) << EnumName(mode);
    }
}

TEST_F(DrawingTest, ARenderTextureShowsItsCameraInTheSameFrame) {
    // Its depth of 5 would put it after the main camera, yet its texture must be ready when that
    // one draws. Cameras with a target texture therefore have to go first.
    auto& remote =
        Make<Camera>("depth: 5, fieldOfView: 90, backgroundColor: green, targetTexture: {width: 32, height: 32}");
    // Far enough up that neither camera sees the other's panels.
    remote.transform().SetPosition({0, 500, 0});
    ShowFlat({0, 502.5f, 5}, 4, "red");
    ShowFlat({0, 0, 5}, 10, "white").sharedMaterial->mainTexture = remote.targetTexture;
    const Picture picture = Draw();
    // The red panel is above the remote camera's axis, so it must appear in the upper half: the
    // texture isn't upside down.
    EXPECT_THAT(picture.At(32, 48), Shows(Color::red));
    EXPECT_THAT(picture.At(32, 16), Shows(Color::green));
}

TEST_F(DrawingTest, ChangedPixelsOfATextureShow) {
    const auto texture = MakeAsset<Texture>();
    texture->smooth = false;
    // Four pixels of four bytes each, all opaque white. On the panel that fills the view, a
    // texture pixel covers 32 by 32 screen pixels, and row 1 is the upper one.
    texture->SetPixels(2, 2, std::vector<std::uint8_t>(16, 255));
    ShowFlat({0, 0, 5}, 10, "white").sharedMaterial->mainTexture = texture;
    EXPECT_THAT(Draw().At(48, 48), Shows(Color::white));

    const std::vector<std::uint8_t> red{255, 0, 0, 255};
    texture->SetRegion(1, 1, 1, 1, red);
    EXPECT_THAT(Draw().At(48, 48), Shows(Color::red));
    EXPECT_THAT(Draw().At(16, 48), Shows(Color::white));
    // Changes between two frames land in the order they were made.
    texture->SetRegion(0, 1, 2, 1, std::vector<std::uint8_t>{0, 255, 0, 255, 0, 255, 0, 255});
    // The upper row has just been set to green and now its left pixel turns red. In the opposite
    // order, green would cover the red.
    texture->SetRegion(0, 1, 1, 1, red);
    const Picture picture = Draw();
    EXPECT_THAT(picture.At(16, 48), Shows(Color::red));
    EXPECT_THAT(picture.At(48, 48), Shows(Color::green));
    // Column 2 is outside a texture 2 wide.
    EXPECT_THROW(texture->SetRegion(2, 1, 1, 1, red), std::invalid_argument);
}

class FogLifter : public Component, public CameraListener {
public:
    DESCRIBE(FogLifter)

private:
    // Changes the shared settings for the time its camera draws, so the fog is back on once the
    // picture is finished.
    void BeforeRender() override { Service<RenderSettings>().fog = false; }
    void AfterRender() override { Service<RenderSettings>().fog = true; }
};

REGISTER(FogLifter)

TEST_F(DrawingTest, FogThickensWithDistanceUnlessAListenerLiftsIt) {
    auto& atmosphere =
        Make<Atmosphere>("settings: {fog: true, fogColor: green, fogStartDistance: 10, fogEndDistance: 30}");
    // The three panels stand before the fog's start, between start and end, and beyond the end.
    ShowFlat({-3, 0, 5}, 2, "red");
    ShowFlat({0, 0, 16}, 4, "red");
    ShowFlat({24, 0, 40}, 10, "red");
    EXPECT_THAT(ColorAt({-3, 0, 5}), Shows(Color::red));
    EXPECT_THAT(Middle(), Shows(Color{0.5f, 0.5f, 0}));
    EXPECT_THAT(ColorAt({24, 0, 40}), Shows(Color::green));

    // With the start at 200 and the end at 30 the range is reversed. A panel at 40 is past the end
    // and has to stay fully fogged.
    Service<RenderSettings>().fogStartDistance = 200;
    EXPECT_THAT(ColorAt({24, 0, 40}), Shows(Color::green)) << "a start beyond the end";

    camera().gameObject().AddComponent<FogLifter>();
    EXPECT_THAT(ColorAt({24, 0, 40}), Shows(Color::red));
    EXPECT_TRUE(Service<RenderSettings>().fog);
    // The fog came with the atmosphere and has to go with it.
    DestroyNow(atmosphere);
    EXPECT_FALSE(Service<RenderSettings>().fog);
}

TEST_F(DrawingTest, ABendMovesTheFlexibleEndAndABeatGoesByTheClock) {
    auto& flag = Make<SkinnedMeshRenderer>(
        "model: models/test#Flag, sharedMaterial: {shader: Unlit, color: red}, stroke: 0, bend: 1, restingBeat: 1");
    flag.transform().SetPosition({0, 0, 5});
    flag.transform().SetLocalScale(Vector3(3));
    // The flag is 3 high and wide, and a full bend moves its top by 3. At a height of 1.2 it has
    // moved by about 2.7 and covers roughly 1.2 to 4.2 in X, so it shows at 3.5 and no longer at
    // 0. Near the bottom it has hardly moved.
    EXPECT_THAT(ColorAt({3.5f, 1.2f, 5}), Shows(Color::red));
    EXPECT_THAT(ColorAt({0, 1.2f, 5}), Shows(Color::blue));
    EXPECT_THAT(ColorAt({0, -1.2f, 5}), Shows(Color::red));

    flag.stroke = 1;
    const Picture before = Draw();
    // Two pictures with no step between them must match to the byte: the beat follows the game's
    // clock, not the number of frames drawn.
    EXPECT_TRUE(Draw().bytes == before.bytes);
    RunFor(0.3f);
    EXPECT_FALSE(Draw().bytes == before.bytes);
}

TEST_F(DrawingTest, ParticlesAndTrailsShowInTheWorld) {
    const std::string spot =
        "loop: false, rate: 0, burst: 1, startSpeed: [0, 0], shape: Disc, startColor: [[0, red]], ";
    Make<ParticleSystem>(spot + "startSize: [2, 2]").transform().SetPosition({-3, 3, 5});
    // Glowing particles are added to what is behind them, so red over blue gives magenta.
    Make<ParticleSystem>(spot + "startSize: [2, 2], glow: 1").transform().SetPosition({3, 3, 5});
    Transform& mover = Build(R"(- {name: Mover, position: [-4, 0, 5],
        components: {TrailRenderer: {time: 0.5, startWidth: 4, endWidth: 4, color: [[0, red]]}}})")
                           .transform();
    // The mover crosses the view from -4 to 4, a unit a frame, after the trail has seen its
    // position in the step. The trail is left lying across the middle.
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        mover.Translate(kRight);
    }
    EXPECT_THAT(ColorAt({-3, 3, 5}), Shows(Color::red));
    EXPECT_THAT(ColorAt({3, 3, 5}), Shows(Color::magenta));
    EXPECT_THAT(Middle(), Shows(Color::red));

    // Longer than the trail's 0.5 seconds and the particles' lives, so the background is bare
    // again.
    RunFor(1.1f);
    EXPECT_THAT(ColorAt({-3, 3, 5}), Shows(Color::blue));
    EXPECT_THAT(Middle(), Shows(Color::blue));
}

TEST_F(DrawingTest, TheSeaLooksDifferentFromEachSide) {
    Build(R"(
- name: Water
  position: [0, 5, 0]
  components:
    Atmosphere: {settings: {fog: true, fogColor: [0, 0.6, 0.8], fogEndDistance: 60, skybox: {color: magenta}}}
    Sea: {clarity: 30}
    WaterSurface#above: {side: Above}
    WaterSurface#below: {side: Below}
)");
    ShowFlat({0, 10, 20}, 4, "red");
    ShowFlat({0, 0, 8}, 2, "green");
    // About 57 units from the camera, against a clarity of 30.
    ShowFlat({-29, -29, 40}, 8, "red");
    EXPECT_GT(Draw().At(2, 62).g, Draw().At(62, 2).g + 0.3f) << "lighter above than below";
    EXPECT_GT(Difference(ColorAt({0, 10, 20}), Color::red), 0.9f) << "the surface hides the air";
    EXPECT_LT(ColorAt({-29, -29, 40}).r, 0.1f) << "the water swallows what is far";

    // The surface is at 5, so the camera is now 2 above it and looks through air: the sky and the
    // panel in the air become visible.
    camera().transform().SetPosition({0, 7, 0});
    EXPECT_GT(Draw().At(2, 62).r, 0.7f) << "the sky";
    EXPECT_GT(ColorAt({0, 10, 20}).r, 0.4f);
    // Compared with the water beside it at the same depth, since the surface tints both.
    EXPECT_GT(ColorAt({0, 0, 8}).g, ColorAt({4, 0, 8}).g + 0.1f) << "what is close below shows through";
}

TEST_F(DrawingTest, CausticsPlayOnTheFloorUnderTheSeaOnly) {
    Build("- {name: Floor, position: [-50, -4, -50], components: {Terrain: {groundColors: [[0, gray]]}, Light: {}}}");
    // Draws, lets a second pass and draws again. Nothing moves in the scene, so a difference comes
    // from something animated by the clock.
    const auto changesWithTime = [&] {
        const Picture before = Draw();
        RunFor(1);
        return Draw().bytes != before.bytes;
    };
    EXPECT_GT(Difference(Draw().At(32, 4), Color::blue), 0.5f);
    EXPECT_FALSE(changesWithTime());
    // The sea's level is at 10, above both floor and camera.
    Make<Sea>("shafts: 0").transform().SetPosition({0, 10, 0});
    EXPECT_TRUE(changesWithTime());
}

class RecordingOverlay : public Overlay {
public:
    std::vector<Vector2> sizes;

    void DrawInWorld(const View& view) override { sizes.push_back(view.pixelSize); }
    // Negated so that the list tells the two kinds of call apart while keeping their order.
    void DrawOnScreen(Vector2 pixelSize) override { sizes.push_back(-pixelSize); }
};

TEST_F(DrawingTest, OverlaysDrawInEachCamerasPassAndThenOnTheScreen) {
    Make<Camera>("targetTexture: {width: 8, height: 4}");
    auto& overlay = Service<RecordingOverlay>();
    Service<RenderScene>().AddOverlay(overlay);
    Service<Graphics>().DrawOffscreen();
    // One frame: the camera with the texture first, at its own 8 by 4, then the main camera at 64
    // by 64, and a single call for the screen at the end.
    EXPECT_THAT(overlay.sizes, testing::ElementsAre(Vector2(8, 4), Vector2(kSide), Vector2(-kSide)));
}

}  // namespace
}  // namespace reef
