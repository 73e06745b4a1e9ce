/*
 * Builds small widget trees from scene text, lets the engine draw them and compares pixels of the
 * finished picture with the expected colours. The fixture first lays a black canvas named Paper
 * over the whole screen, so that black marks the places no later widget has painted. A test builds
 * its widgets, calls Draw to run a step and store the picture, and then samples that picture. A
 * change to a component therefore shows up in the checks only after another Draw.
 */
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/text.h"
#include "support/widget_test.h"

namespace reef {
namespace {

class PaintingTest : public WidgetTest {
protected:
    /// Half the design size, so that pixels and layout units differ.
    PaintingTest() {
        Service<Screen>().Resize(640, 360);
        Build("- {name: Paper, components: {Canvas: {}, Image: {color: black}}}");
    }

    // Steps first, so that components built or changed since the last picture are up to date when
    // it is taken.
    void Draw() {
        Step();
        picture = Service<Graphics>().TakePicture();
    }

    /// At a point in layout units from the centre of the screen.
    Vector3 At(Vector2 point) const {
        // Two layout units make one pixel and y points up: {90, 0} is read at pixel (365, 180).
        const Color color = picture.At(320 + ToInt(point.x / 2), 180 + ToInt(point.y / 2));
        return {color.r, color.g, color.b};
    }

    // Compares exactly but ignores alpha, so blended edge pixels of a shape are not counted.
    int CountPixels(Color wanted) const {
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) count += picture.At(x, y).WithAlpha(1) == wanted;
        }
        return count;
    }

    Picture picture;
};

// The tolerance of 0.03 for each channel leaves room for rounding when colours are blended.
auto Is(float r, float g, float b) { return IsNear(Vector3(r, g, b), 0.03f); }

// Window spans -100 to 100. Wide is 600 across, so the mask has to cut it between the samples at
// 90 and 110; at 90, half of its red lies over the blue. Glow covers y from 60 to 100, and its
// green is added to the blue beneath instead of replacing it.
TEST_F(PaintingTest, GroupsFadeAndMasksCut) {
    BuildCanvas(R"(
- name: Window
  components: {RectTransform: {size: 200}, Image: {color: blue}, Mask: {}}
  children:
    - {name: Wide, components: {RectTransform: {size: [600, 50]}, Image: {color: red}, CanvasGroup: {alpha: 0.5}}}
    - {name: Glow, components: {RectTransform: {anchor: Top, size: 40}, Image: {color: green, additive: true}}})");
    Draw();
    EXPECT_THAT(At({90, 0}), Is(0.5f, 0, 0.5f));
    EXPECT_THAT(At({110, 0}), Is(0, 0, 0));
    EXPECT_THAT(At({0, 80}), Is(0, 1, 1));
}

// The particle of size 100 at x = 200 covers 150 to 250 and the Lid covers 200 to 400. At 160 only
// the particle is there; at 220 both are, and the Lid wins because it comes later in the canvas.
TEST_F(PaintingTest, ParticlesAreCoveredByWhatComesAfterThem) {
    BuildCanvas(R"(
- name: Sparks
  components:
    RectTransform: {position: [200, 100], size: 0}
    ParticleGraphic: {sprite: {size: 32, layers: [{color: white}]}}
    ParticleSystem:
      {space: Screen, playOnAwake: false, startSpeed: [0, 0], startSize: [100, 100], startColor: [[0, red]]}
- {name: Lid, components: {RectTransform: {position: [300, 100], size: 200}, Image: {color: blue}}})");
    Step();
    On<ParticleSystem>("Sparks").Emit(1);
    Draw();
    EXPECT_THAT(At({140, 100}), Is(0, 0, 0));
    EXPECT_THAT(At({160, 100}), Is(1, 0, 0));
    EXPECT_THAT(At({220, 100}), Is(0, 0, 1));
}

// The panel is eight times as wide as its sprite. Stretched whole, the stroke of 8 would grow to
// 64 and reach the sample at 380; sliced, it stays between 392 and 400. The corner sample lies
// about 51 from the centre of a rounding of radius 40, so it is outside. The shadow reaches down
// to -216, past the panel's edge at -200, which needs the bleed.
TEST_F(PaintingTest, SlicedSpriteKeepsItsCornersBorderAndShadow) {
    BuildCanvas(R"(
- name: Panel
  components:
    RectTransform: {size: [800, 400]}
    Image:
      sprite:
        size: 100
        slices: 44
        bleed: 20
        layers:
          - {radius: 40, offset: [0, -16], color: green}
          - {radius: 40, color: blue}
          - {radius: 40, stroke: 8, color: red})");
    Draw();
    EXPECT_THAT(At({380, 0}), Is(0, 0, 1));
    EXPECT_THAT(At({396, 0}), Is(1, 0, 0));
    EXPECT_THAT(At({396, 196}), Is(0, 0, 0));
    EXPECT_THAT(At({0, -208}), Is(0, 1, 0));
}

TEST_F(PaintingTest, FilledImageShowsItsShare) {
    BuildCanvas("- {name: Gauge, components: {RectTransform: {size: 400}, Image: {color: red, fillAmount: 0.25}}}");
    using Fill = Image::FillMethod;
    const std::pair<Fill, Vector2> shown[] = {{Fill::Left, {-150, 0}},     {Fill::Right, {150, 0}},
                                              {Fill::Bottom, {0, -150}},   {Fill::Top, {0, 150}},
                                              {Fill::Clockwise, {50, 50}}, {Fill::Anticlockwise, {-50, 50}}};
    for (const auto& [method, point] : shown) {
        On<Image>("Gauge").fillMethod = method;
        Draw();
        EXPECT_THAT(At(point), Is(1, 0, 0)) << EnumName(method);
        // 400 layout units are 200 pixels, so a quarter of the square is 10000 pixels whichever
        // method fills it.
        EXPECT_EQ(CountPixels(Color::red), 200 * 200 / 4) << EnumName(method);
    }
}

TEST_F(PaintingTest, RawImageShowsAPartOfItsPictureOrWhatACameraSees) {
    BuildCanvas(R"(
- name: Raw
  components:
    RectTransform: {size: 200}
    RawImage: {texture: {size: 100, layers: [{color: red}, {color: blue, inset: [0, 0, 50, 0]}]}})");
    Draw();
    EXPECT_THAT(At({0, 50}), Is(1, 0, 0));
    EXPECT_THAT(At({0, -50}), Is(0, 0, 1));

    // The lower half of the texture is now stretched over the whole widget: y = 50 lies at 0.75 of
    // its height, which reads the texture at 0.375, inside the blue half.
    On<RawImage>("Raw").uvRect = {0, 0, 1, 0.5f};
    Draw();
    EXPECT_THAT(At({0, 50}), Is(0, 0, 1));

    // The camera's view takes precedence over the texture, which is still set.
    On<RawImage>("Raw").camera = Make<Camera>("backgroundColor: [0, 1, 0], targetTexture: {width: 8, height: 8}");
    Draw();
    EXPECT_THAT(At({0, 50}), Is(0, 1, 0));
}

TEST_F(PaintingTest, TextShowsItsColoursOutlineAndChanges) {
    BuildCanvas(R"(
- name: Label
  components:
    Text: {text: "I<color=#00ff00>I</color>", fontSize: 300, color: red}
    Outline: {effectColor: blue, effectDistance: 6})");
    Draw();
    const int stem = CountPixels(Color::red);
    EXPECT_GT(stem, 500);
    EXPECT_EQ(CountPixels(Color::green), stem);
    EXPECT_GT(CountPixels(Color::blue), 500);

    On<Text>("Label").text = "I I I";
    Draw();
    EXPECT_EQ(CountPixels(Color::red), 3 * stem);
}

// Near is built before Far yet has to cover it, so distance decides and not the order of building.
// Far is 600 * 0.01 = 6 units across and ends at y = 3, below the text at y = 4. Paper is switched
// off because it would hide the world.
TEST_F(PaintingTest, WorldGraphicsAreDrawnFarToNear) {
    Object("Paper").SetActive(false);
    Build(R"(
- {name: Eye, components: {Camera: {}}}
- {name: Near, position: [0, 0, 5], components: {SpriteRenderer: {color: red, sprite: {layers: [{shape: Ellipse}]}}}}
- name: Far
  position: [0, 0, 10]
  scale: 0.01
  components: {Canvas: {renderMode: World}, RectTransform: {size: 600}, Image: {color: blue}}
- {name: Damage, position: [0, 4, 10], scale: 0.1, components: {Text: {text: "888", fontSize: 20, color: green}}})");
    Draw();
    EXPECT_THAT(At({0, 0}), Is(1, 0, 0));
    EXPECT_THAT(At({120, 0}), Is(0, 0, 1));
    EXPECT_GT(CountPixels(Color::green), 100);
}

TEST_F(PaintingTest, EveryTemplateOfTheKitLoadsAndDraws) {
    const GameObject& canvas = BuildCanvas("[]");
    for (const std::string& path : ListDataFiles("templates/ui")) {
        Instantiate(LoadTemplate(path), {.parent = canvas.transform()});
    }
    Draw();
    // Together the templates have to cover nearly all of the 640 * 360 = 230400 black pixels.
    EXPECT_LT(CountPixels(Color::black), 100);
}

}  // namespace
}  // namespace reef
