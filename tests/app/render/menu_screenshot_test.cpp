// The real menu in the window at a phone's 16:9: the main screen, the quit popup over it and
// the profile screen, drawn and saved (render-shots/Menu.*.png), each checked where its parts
// should show.
#include <gtest/gtest.h>

#include <string>

#include "RenderFixture.h"
#include "TestDisplay.h"
#include "engine/ui/UISystem.h"
#include "game/menu/UIManager.h"
#include "game/menu/UITopBar.h"
#include "tests/app/window/RealGameWorld.h"

namespace zedtest {
namespace {

using namespace engine;

// 640 * 9 / 16 = 360.
constexpr int kMenuShotWidth = 640, kMenuShotHeight = 360;

// Runs the real game up to its menu and checks pixels of the drawn frames. Objects are looked up
// by path, UISystem gives their rects on screen, and those coordinates are used directly as pixel
// positions in the shot.
class MenuScreenshot : public ::testing::Test {
protected:
    // A non-empty text from OpenTestWindow means failure, and the assertion then leaves before the
    // window is used. The world takes over the window's size before the game is stepped, so that
    // layout and pixels agree.
    void SetUp() override {
        std::string failure = OpenTestWindow(kMenuShotWidth, kMenuShotHeight, window);
        ASSERT_TRUE(failure.empty()) << failure;
        world.screen().width = window.window->width();
        world.screen().height = window.window->height();
        ASSERT_TRUE(game.StepUntilScene(1));
        world.StepSeconds(1);
    }
    // The renderer goes first, while the window it draws into still exists.
    void TearDown() override {
        window.renderer.reset();
        window.window.reset();
    }

    Shot draw(const std::string& name) { return DrawAndRead(world, *window.window, *window.renderer, name); }
    /// A point of the object's rect on screen, at fractions of its size (the centre by default).
    Vector3 centre(const std::string& path, float fx = 0.5f, float fy = 0.5f) {
        auto rect = world.system<UISystem>().screenRect(*world.FindByPath(path));
        EXPECT_TRUE(rect) << path;
        // EXPECT_TRUE records a failure but does not return, so a missing rect gives the origin
        // here instead of being read.
        return rect ? Vector3(rect->x + rect->width * fx, rect->y + rect->height * fy, 0) : Vector3();
    }
    /// Pixels in the object's rect lighter than `light` in every channel (text and icons).
    int brightPixels(const Shot& shot, const std::string& path, float light = 0.75f) {
        auto rect = world.system<UISystem>().screenRect(*world.FindByPath(path));
        int bright = 0;
        // Edges are cut to whole pixels and the end is left out: a rect from 10.6 with height 20
        // covers rows 10 to 29.
        for (int y = static_cast<int>(rect->y); y < static_cast<int>(rect->y + rect->height); ++y)
            for (int x = static_cast<int>(rect->x); x < static_cast<int>(rect->x + rect->width); ++x) {
                Color c = shot.at(x, y);
                // All three channels have to pass, so a strong colour such as (1, 0.3, 0.3) does
                // not count as text.
                if (c.r > light && c.g > light && c.b > light) ++bright;
            }
        return bright;
    }
    game::UIManager& manager() { return *game::UIManager::Instance(); }

    TestWindow window;
    RealGameWorld game;
    // Refers into game, so it has to be declared after it: members are initialised in the order
    // they are declared.
    World& world = game.world;
};

TEST_F(MenuScreenshot, TheMainScreenShowsItsBackdropTopBarStartsAndTiles) {
    Shot shot = draw("Menu.Main");
    ASSERT_EQ(shot.width, kMenuShotWidth);
    EXPECT_GT(shot.distinctColors(), 60) << "a drawn menu, not a flat frame";
    const Color play = shot.at(centre("/MainCanvas/Main/Body/Panel/PlayStage"));
    EXPECT_GT(play.g, play.r + 0.15f) << "the green start";
    EXPECT_GT(brightPixels(shot, "/MainCanvas/Main/Body/PlayBonus/Label"), 30) << "its label is drawn";
    EXPECT_GT(brightPixels(shot, "/MainCanvas/TopBar/Cash/Amount"), 10) << "the cash figure";
    EXPECT_GT(brightPixels(shot, "/MainCanvas/Main/Body/Navigation/NavStore/Icon"), 10) << "a tile's icon";
}

TEST_F(MenuScreenshot, ThePopupDimsTheMenuAndShowsItsTitleTextAndButtons) {
    // About pixel (19, 162), close to the left edge and away from the popup's window, so the same
    // spot shows the menu without and with the dimmer.
    const Vector3 corner(kMenuShotWidth * 0.03f, kMenuShotHeight * 0.45f, 0);
    const Color before = draw("Menu.BeforePopup").at(corner);
    // Going back from the main screen brings up the quit popup, so the shot to compare with has to
    // be taken before this.
    game::UITopBar::Instance->OnBack();
    world.StepSeconds(1);
    Shot shot = draw("Menu.Popup");
    const Color after = shot.at(corner);
    EXPECT_LT(after.r + after.g + after.b, (before.r + before.g + before.b) * 0.6f) << "the dimmer darkens the menu";
    const Color header = shot.at(centre("/MainCanvas/Popup/Window/Header"));
    EXPECT_GT(header.r, header.g + 0.3f) << "the red title strip";
    EXPECT_GT(brightPixels(shot, "/MainCanvas/Popup/Window/Header/Title"), 20);
    EXPECT_GT(brightPixels(shot, "/MainCanvas/Popup/Window/Description"), 40);
    EXPECT_GT(brightPixels(shot, "/MainCanvas/Popup/Window/Buttons/Button1/Label"), 10);
    EXPECT_GT(brightPixels(shot, "/MainCanvas/Popup/Window/Buttons/Button2/Label"), 10);
}

TEST_F(MenuScreenshot, TheProfileScreenShowsThePictureTheNameFieldAndTheIconsWithoutTheTopBar) {
    // Worked out while the top bar still shows, so that the same spot can be sampled after the
    // profile screen has replaced it.
    const Vector3 cash = centre("/MainCanvas/TopBar/Cash/Coin");
    manager().GoToScreen(game::UIScreenType::UserProfile);
    world.StepSeconds(1);
    Shot shot = draw("Menu.Profile");
    // Off the glyph in the middle: the disc's own colour.
    const Color picture = shot.at(centre("/MainCanvas/UserProfile/Body/Card/Picture", 0.2f, 0.5f));
    EXPECT_GT(picture.r, picture.b + 0.3f) << "the first picture is red";
    // The limit is 0.55 here, below the default 0.75, so dimmer text is counted too.
    EXPECT_GT(brightPixels(shot, "/MainCanvas/UserProfile/Body/NameField", 0.55f), 10) << "the name in the field";
    // Sampled a fifth of the way in from the left, as with the picture, to miss the glyph in the
    // middle.
    const Color blue = shot.at(centre("/MainCanvas/UserProfile/Body/Icons/Icon1", 0.2f, 0.5f));
    EXPECT_GT(blue.b, blue.r + 0.2f) << "the second icon is blue";
    const Color coin = shot.at(cash);
    EXPECT_LT(coin.g, 0.5f) << "no green coin: the top bar is hidden";
}

}  // namespace
}  // namespace zedtest
