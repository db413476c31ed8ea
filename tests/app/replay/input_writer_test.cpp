/*
 * Checks the writer that puts input into a world and keeps a stream of what it wrote, leaving out
 * states that change nothing. takeWrites hands over the events gathered since the last call, so
 * calling it once a frame keeps the frames apart. The first test feeds that stream to a second
 * world through ApplyInputEvent and compares the two.
 */
#include <gtest/gtest.h>

#include "app/replay/InputWriter.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "tests/FrameTime.h"

namespace app {
namespace {

TEST(InputWriter, RepeatedStatesAreNotKeptAndTheKeptStreamRebuildsTheSameInput) {
    engine::World live, copy;
    InputWriter writer(live);
    std::vector<std::vector<InputEvent>> frames;
    // Takes the writes before stepping, so each entry holds the input that its step sees; the copy
    // below applies and steps in the same order.
    auto frame = [&] {
        frames.push_back(writer.takeWrites());
        live.Step(kFrame);
    };
    writer.setAxis("Mouse X", 0.5f);
    writer.setAxis("Mouse X", 0.5f);
    writer.setButton("Fire1", true);
    writer.setButton("Reload", false);  // never held: nothing to release
    frame();
    writer.setButton("Fire1", true);
    writer.setKey(engine::KeyCode::K, true);
    frame();
    writer.setKey(engine::KeyCode::K, false);
    writer.setAxis("Mouse X", -0.25f);
    frame();

    ASSERT_EQ(frames.size(), 3u);
    // Frame 0 keeps the axis once and Fire1 down. In frame 1 Fire1 is still held, which leaves
    // only K down. Frame 2 keeps K up and the axis at -0.25.
    EXPECT_EQ(frames[0].size(), 2u);
    EXPECT_EQ(frames[1].size(), 1u);
    EXPECT_EQ(frames[2].size(), 2u);

    for (const auto& writes : frames) {
        for (const InputEvent& e : writes) ApplyInputEvent(copy, e);
        copy.Step(kFrame);
    }
    EXPECT_EQ(copy.input().GetAxis("Mouse X"), live.input().GetAxis("Mouse X"));
    EXPECT_EQ(copy.input().GetButton("Fire1"), live.input().GetButton("Fire1"));
    // The release came in the last frame, so its edge is still readable after that step.
    EXPECT_TRUE(copy.input().GetKeyUp(engine::KeyCode::K));
    EXPECT_FALSE(copy.input().GetKey(engine::KeyCode::K));
}

TEST(InputWriter, EveryTapIsKeptAndGoesThroughTheUi) {
    engine::World world;
    engine::GameObject& canvas = content::MakeCanvas(world, "Canvas", "Untagged");
    engine::Button& button = content::MakeButton(world, "Home", canvas, {{0.5f, 0.5f}, {0, 0}, {200, 80}}, "Home",
                                                 content::palette::Go);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    world.Step(kFrame);

    InputWriter writer(world);
    const engine::Vector2 middle = world.system<engine::UISystem>().screenRect(button.gameObject())->center();
    EXPECT_TRUE(writer.tap(middle));
    EXPECT_TRUE(writer.tap(middle));
    // A tap that reaches no button returns false but is kept all the same: three events, two
    // clicks.
    EXPECT_FALSE(writer.tap({5, 5}));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(writer.takeWrites().size(), 3u);
}

TEST(InputWriter, ReleaseAllLetsGoOfWhatIsHeldOnly) {
    engine::World world;
    InputWriter writer(world);
    writer.setButton("Fire1", true);
    writer.setButton("Aim", true);
    writer.setButton("Aim", false);
    writer.setAxis("Vertical", 1);
    writer.setTouches({engine::Touch{0, {10, 10}, {0, 0}, engine::TouchPhase::Began}});
    world.Step(kFrame);
    // Empties the stream, so the count below is of releaseAll's own writes; what is held stays
    // held.
    writer.takeWrites();

    writer.releaseAll();
    const std::vector<InputEvent> writes = writer.takeWrites();
    EXPECT_EQ(writes.size(), 3u);  // Fire1 up, Vertical 0, no touches
    world.Step(kFrame);
    EXPECT_TRUE(world.input().GetButtonUp("Fire1"));
    EXPECT_EQ(world.input().GetAxis("Vertical"), 0);
    EXPECT_EQ(world.input().touchCount(), 0);
}

}  // namespace
}  // namespace app
