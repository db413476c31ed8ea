// The real game in the window: started at the start-up scene, the first stage level reached
// through the launcher, stepped until a zombie walks into view, then drawn and saved. The frame
// shows the arena (many colours), a zombie where the camera projects it (hiding it changes
// those pixels; repainting its torso recolours them) and the HUD's counter text. The level's
// first frame, drawn right after its scene loads, shows only its loading cover.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "RenderFixture.h"
#include "TestDisplay.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/core/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "tests/app/window/RealGameWorld.h"

namespace zedtest {
namespace {

using namespace engine;

constexpr int kWidth = 640, kHeight = 360;
// Near enough for the zombie to stand out, far enough for it to be whole in the view.
constexpr float kNear = 14;

class GameplayScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        std::string failure = OpenTestWindow(kWidth, kHeight, window);
        ASSERT_TRUE(failure.empty()) << failure;
        world.screen().width = window.window->width();
        world.screen().height = window.window->height();
    }
    void TearDown() override {
        window.renderer.reset();
        window.window.reset();
    }

    Shot draw(const std::string& name) { return DrawAndRead(world, *window.window, *window.renderer, name); }

    struct ZombieInView {
        GameObject* zombie;
        MeshRenderer* torso;
        Vector3 screen;  // where the torso's centre projects
    };

    /// The nearest zombie within `kNear` metres whose torso centre projects well inside the view.
    std::optional<ZombieInView> zombieInView() {
        Camera* camera = Camera::main();
        if (!camera) return std::nullopt;
        std::optional<ZombieInView> best;
        for (GameObject* zombie : world.FindGameObjectsWithTag("Enemy")) {
            Transform* part = zombie->transform().Find("hips/torso");
            GameObject* torso = part ? &part->gameObject() : nullptr;
            MeshRenderer* mesh = torso ? torso->GetComponent<MeshRenderer>() : nullptr;
            if (!mesh) continue;
            Vector3 p = camera->WorldToScreenPoint(torso->transform().TransformPoint(mesh->offset));
            const bool inside = p.z > 1 && p.z < kNear && p.x > kWidth * 0.1f && p.x < kWidth * 0.9f &&
                                p.y > kHeight * 0.15f && p.y < kHeight * 0.85f;
            if (inside && (!best || p.z < best->screen.z)) best = ZombieInView{zombie, mesh, p};
        }
        return best;
    }

    void setVisible(GameObject& zombie, bool visible) {
        for (MeshRenderer* m : zombie.GetComponentsInChildren<MeshRenderer>(true)) m->setEnabled(visible);
    }

    TestWindow window;
    RealGameWorld game;
    World& world = game.world;
};

TEST_F(GameplayScreenshot, ShowsTheArenaAZombieAndTheHudText) {
    ASSERT_TRUE(game.PlayFirstStage());
    std::optional<ZombieInView> seen;
    for (int i = 0; i < 120 && !seen; ++i) {
        world.StepSeconds(0.5f);
        seen = zombieInView();
    }
    ASSERT_TRUE(seen) << "no zombie came into view within a minute";

    Shot shot = draw("Gameplay.Zombie");
    ASSERT_EQ(shot.width, kWidth);
    EXPECT_GT(shot.distinctColors(), 200) << "an arena, not a blank or single-colour frame";

    // The zombie's torso is what is drawn at its projection: without the zombie those pixels
    // change, and they follow the torso's colour when it is repainted.
    const Color with = shot.at(seen->screen);
    setVisible(*seen->zombie, false);
    const Color behind = draw("Gameplay.ZombieHidden").at(seen->screen);
    setVisible(*seen->zombie, true);
    EXPECT_GT(ColorDistance(with, behind), 0.04f) << "the zombie is drawn where it stands";
    const Color shirt = seen->torso->color;
    seen->torso->color = Color(1, 0, 0);
    const Color repainted = draw("Gameplay.ZombieRepainted").at(seen->screen);
    seen->torso->color = shirt;
    EXPECT_GT(repainted.r - repainted.b, with.r - with.b + 0.05f) << "the pixel is the torso's colour, lit";

    // The HUD's zombie counter: light text pixels inside its rect.
    game::ZombieUIManager* hud = game::ZombieUIManager::instance.get();
    ASSERT_TRUE(hud && hud->zombieCount);
    auto rect = world.system<UISystem>().screenRect(hud->zombieCount->gameObject());
    ASSERT_TRUE(rect);
    int bright = 0;
    for (int y = static_cast<int>(rect->y); y < static_cast<int>(rect->y + rect->height); ++y)
        for (int x = static_cast<int>(rect->x); x < static_cast<int>(rect->x + rect->width); ++x) {
            Color c = shot.at(x, y);
            if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++bright;
        }
    EXPECT_GT(bright, 20) << "the counter's text \"" << hud->zombieCount->text << "\" is drawn";
}

TEST_F(GameplayScreenshot, TheLevelsFirstFrameShowsOnlyItsLoadingCover) {
    ASSERT_TRUE(game.PlayFirstStage());
    const Shot shot = draw("Gameplay.FirstFrameCovered");
    ASSERT_EQ(shot.width, kWidth);
    // Away from the centre's "GET READY", every pixel is the cover's.
    int uncovered = 0;
    for (int y = 10; y < kHeight; y += 20)
        for (int x = 10; x < kWidth; x += 20) {
            const bool label = x > kWidth / 4 && x < kWidth * 3 / 4 && y > kHeight / 3 && y < kHeight * 2 / 3;
            if (!label && ColorDistance(shot.at(x, y), content::palette::Backdrop) > 0.02f) ++uncovered;
        }
    EXPECT_EQ(uncovered, 0) << "points of the level show through its first frame";
    EXPECT_GE(window.renderer->bakes(), 1) << "the light is baked under the cover, not in a seen frame";
}

TEST_F(GameplayScreenshot, TheStreetBakesItsLightOnceWhileItsPropsSpin) {
    ASSERT_TRUE(game.PlayFirstStage());
    draw("Gameplay.FirstFrame");
    const int bakes = window.renderer->bakes();
    EXPECT_GE(bakes, 1);
    for (int i = 0; i < 5; ++i) {
        world.StepSeconds(0.25f);
        draw("Gameplay.LaterFrame");
    }
    EXPECT_EQ(window.renderer->bakes(), bakes) << "a moving prop must not re-bake the arena every frame";
}

}  // namespace
}  // namespace zedtest
