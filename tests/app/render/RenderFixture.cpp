/*
 * Gives each render test a window, a renderer and helpers for small scenes, then turns the drawn
 * frame into pixels to check. shoot names the picture after the running test, DrawAndRead renders
 * it and saves a PNG, and ReadShot loads that file into a Shot. Image rows are stored from the top
 * while screen coordinates count from the bottom, so Shot::at flips y.
 */
#include "RenderFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include "TestDisplay.h"
#include "engine/fx/LightingSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace zedtest {

using namespace engine;

// With a height of 100, y 0 reads row 99 and y 99 reads row 0. Coordinates outside the picture
// give the nearest edge pixel.
Color Shot::at(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    int row = std::clamp(height - 1 - y, 0, height - 1);
    const unsigned char* p = &rgba[(static_cast<std::size_t>(row) * width + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

Color Shot::at(const Vector3& screenPoint) const {
    return at(static_cast<int>(std::floor(screenPoint.x)), static_cast<int>(std::floor(screenPoint.y)));
}

// Keeps the top 5 bits of each channel, so slight shading differences mostly merge: 8 and 15 both
// become 1. Alpha is ignored.
int Shot::distinctColors() const {
    std::set<int> colours;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        colours.insert((rgba[i] >> 3) << 10 | (rgba[i + 1] >> 3) << 5 | (rgba[i + 2] >> 3));
    return static_cast<int>(colours.size());
}

// The largest difference in one channel, not a sum: (1, 0, 0) against (0.9, 0.2, 0) gives 0.2.
// Alpha does not count.
float ColorDistance(const Color& a, const Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

void RenderTest::SetUp() {
    TestWindow opened;
    std::string failure = OpenTestWindow(kWidth, kHeight, opened);
    // An empty string means success. On failure the assertion leaves SetUp here, before the window
    // is used.
    ASSERT_TRUE(failure.empty()) << failure;
    window = std::move(opened.window);
    renderer = std::move(opened.renderer);
    // Takes the size from the opened window, not from the requested constants, so screen
    // coordinates match the pixels read back.
    world.screen().width = window->width();
    world.screen().height = window->height();
}

void RenderTest::TearDown() {
    // The renderer goes first so that it does not outlive the window it draws into. After a failed
    // SetUp both are empty and resetting them does nothing.
    renderer.reset();
    window.reset();
}

Camera& RenderTest::addCamera(Vector3 position, Vector3 target) {
    GameObject& go = world.CreateObject("Main Camera");
    go.setTag("MainCamera");
    go.transform().setPosition(position);
    // LookAt works from the current position, so the position has to be set first.
    go.transform().LookAt(target);
    return go.AddComponent<Camera>();
}

// Against a solid black background, any colour in the picture comes from what the test drew.
Camera& RenderTest::addBlackCamera(Vector3 position, Vector3 target) {
    Camera& camera = addCamera(position, target);
    camera.clearFlags = CameraClear::SolidColor;
    camera.backgroundColor = Color::black();
    return camera;
}

GameObject& RenderTest::addPixelCanvas() {
    world.system<UISystem>().routeInput = false;
    GameObject& canvas = world.CreateObject("Canvas");
    // Constant pixel size keeps the layout from scaling with the window, so tests can place
    // elements by pixel.
    canvas.AddComponent<Canvas>([](Canvas& c) { c.scaleMode = CanvasScaleMode::ConstantPixelSize; });
    return canvas;
}

GameObject& RenderTest::addShape(const std::string& name, PrimitiveShape shape, Vector3 position, Vector3 scale,
                                 Color color) {
    GameObject& go = world.CreateObject(name);
    go.transform().setPosition(position);
    go.transform().setLocalScale(scale);
    go.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.shape = shape;
        r.color = color;
    });
    return go;
}

MeshRenderer& RenderTest::addStaticShape(const std::string& name, PrimitiveShape shape, Vector3 position, Vector3 scale,
                                         Color color, SurfaceMaterial material) {
    // addShape has just added the MeshRenderer, so the lookup cannot come back empty.
    MeshRenderer& mesh = *addShape(name, shape, position, scale, color).GetComponent<MeshRenderer>();
    mesh.staticGeometry = true;
    mesh.material = material;
    return mesh;
}

// Changes ambient light and fog only; lights placed in the scene still add to the result.
void RenderTest::useFlatLight(Color ambient) {
    LightingSettings& settings = world.system<LightingSettings>();
    settings.ambientLight = ambient;
    settings.fog = false;
}

Shot DrawAndRead(World& world, Window& window, Renderer& renderer, const std::string& fileStem) {
    std::filesystem::path dir = std::filesystem::path(ZEDLINE_TEST_BINARY_DIR) / "render-shots";
    std::filesystem::create_directories(dir);
    std::string path = (dir / (fileStem + ".png")).string();
    renderer.render(world, window.width(), window.height());
    // The picture is taken before the swap, while the frame just rendered is still the one to
    // read. A failed write is reported and gives an empty Shot.
    auto written = renderer.screenshot(path);
    window.swap();
    EXPECT_TRUE(written.ok()) << written.error();
    if (!written) return {};
    return ReadShot(path);
}

Shot ReadShot(const std::string& path) {
    Shot shot;
    int channels = 0;
    // Asking for 4 channels makes the data RGBA whatever the file holds; channels receives the
    // file's own count and is not used.
    unsigned char* data = stbi_load(path.c_str(), &shot.width, &shot.height, &channels, 4);
    EXPECT_NE(data, nullptr) << "cannot read back " << path;
    if (!data) return shot;
    // The pixels are copied into the Shot, so the loader's buffer can be freed right after.
    shot.rgba.assign(data, data + static_cast<std::size_t>(shot.width) * shot.height * 4);
    stbi_image_free(data);
    return shot;
}

// A test that takes several pictures needs a different suffix for each, or the later one
// overwrites the earlier file.
Shot RenderTest::shoot(const std::string& suffix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return DrawAndRead(world, *window, *renderer, std::string(info->test_suite_name()) + "." + info->name() + suffix);
}

}  // namespace zedtest
