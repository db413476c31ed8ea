/*
 * Feeds synthetic SDL events to the input mapper and checks what game code would then read from
 * the engine's input: buttons, axes, key codes, pointer and touches. Events are sent first and
 * become readable only after the mapper's frame end and the input's latch, in that order. The
 * mapper keeps held keys, sticks and fingers between frames, so a test has to release what it
 * pressed before it can expect a neutral state. Many cases check what happens when several events
 * fall into one frame or when two devices drive the same control.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <span>

#include "app/window/SdlInputMapper.h"
#include "tests/app/window/SdlEvents.h"

namespace zedtest {
namespace {

using app::SdlInputMapper;
using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

class SdlInputMapperTest : public ::testing::Test {
protected:
    // The size turns finger fractions into pixels and flips SDL's downward y, so the positions
    // expected below all rest on 800 by 600.
    SdlInputMapperTest() { mapper.setScreenSize(800, 600); }
    void send(const SDL_Event& e) { mapper.handle(e, input); }
    /// What the world does between frames: the mapper's frame end, then the input latch.
    void nextFrame(float seconds = 1.0f / 60.0f) {
        mapper.endEvents(input, seconds);
        input.BeginFrame(seconds);
    }
    /// Sends `press`, then `release` a frame later: `button` is down and held after the first
    /// frame, up and let go after the second.
    void expectPressedThenReleased(const SDL_Event& press, const SDL_Event& release, const char* button) {
        // The two events are put in separate frames so that each edge is seen by itself, with the
        // held state checked beside it.
        send(press);
        nextFrame();
        EXPECT_TRUE(input.GetButtonDown(button)) << button;
        EXPECT_TRUE(input.GetButton(button)) << button;
        send(release);
        nextFrame();
        EXPECT_TRUE(input.GetButtonUp(button)) << button;
        EXPECT_FALSE(input.GetButton(button)) << button;
    }
    /// A gamepad button and the named button it presses.
    struct PadCase {
        Uint8 button;
        const char* name;
    };
    // Runs each case to its release before starting the next, so no button is still held when the
    // following one is tested.
    void expectPadPressesThenReleases(std::span<const PadCase> cases) {
        for (const PadCase& c : cases)
            expectPressedThenReleased(padButton(c.button, true), padButton(c.button, false), c.name);
    }
    SdlInputMapper mapper;
    Input input;
};

TEST_F(SdlInputMapperTest, MovementKeysDriveHorizontalAndVertical) {
    struct Case {
        std::vector<SDL_Keycode> held;
        float horizontal, vertical;
    };
    // Opposite keys cancel out, so A with D reads 0. Two axes at once are not shortened to unit
    // length: W with D reads 1 and 1.
    const Case cases[] = {{{SDLK_w}, 0, 1},
                          {{SDLK_s}, 0, -1},
                          {{SDLK_a}, -1, 0},
                          {{SDLK_d}, 1, 0},
                          {{SDLK_w, SDLK_d}, 1, 1},
                          {{SDLK_a, SDLK_d}, 0, 0},
                          {{SDLK_UP, SDLK_LEFT}, -1, 1},
                          {{SDLK_DOWN, SDLK_RIGHT}, 1, -1}};
    for (const Case& c : cases) {
        for (SDL_Keycode k : c.held) send(keyEvent(k, true));
        nextFrame();
        EXPECT_EQ(input.GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(input.GetAxisRaw("Vertical"), c.vertical);
        for (SDL_Keycode k : c.held) send(keyEvent(k, false));
        // The neutral frame is checked after every case; a key left held would otherwise spoil the
        // next one's sums.
        nextFrame();
        EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);
        EXPECT_EQ(input.GetAxisRaw("Vertical"), 0);
    }
}

TEST_F(SdlInputMapperTest, ActionKeysPressTheirNamedButtons) {
    struct Case {
        SDL_Keycode key;
        const char* button;
    };
    // Both shift keys are listed because they share one button.
    const Case cases[] = {{SDLK_r, "Reload"},   {SDLK_g, "ThrowGrenade"}, {SDLK_v, "Melee"},     {SDLK_c, "Crouch"},
                          {SDLK_SPACE, "Jump"}, {SDLK_LSHIFT, "Fire2"},   {SDLK_RSHIFT, "Fire2"}};
    for (const Case& c : cases) expectPressedThenReleased(keyEvent(c.key, true), keyEvent(c.key, false), c.button);
}

TEST_F(SdlInputMapperTest, KeysAlsoSetTheirKeyCodes) {
    struct Case {
        SDL_Keycode key;
        KeyCode code;
    };
    // Samples letters, digits, function keys, arrows and modifiers. Some also drive a named
    // control, such as the up arrow and left shift, and must report their key code all the same.
    const Case cases[] = {{SDLK_ESCAPE, KeyCode::Escape},
                          {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
                          {SDLK_k, KeyCode::K},
                          {SDLK_3, KeyCode::Alpha3},
                          {SDLK_F5, KeyCode::F5},
                          {SDLK_UP, KeyCode::UpArrow},
                          {SDLK_LSHIFT, KeyCode::LeftShift},
                          {SDLK_RETURN, KeyCode::Return}};
    for (const Case& c : cases) {
        send(keyEvent(c.key, true));
        nextFrame();
        EXPECT_TRUE(input.GetKeyDown(c.code)) << engine::KeyCodeName(c.code);
        send(keyEvent(c.key, false));
        nextFrame();
        EXPECT_FALSE(input.GetKey(c.code)) << engine::KeyCodeName(c.code);
    }
}

TEST_F(SdlInputMapperTest, TapBetweenTwoFramesReadsDownThenUp) {
    send(keyEvent(SDLK_r, true));
    // Key state at the end of the frame is simply up, so a mapper that passed on only the final
    // state would lose the tap. Both edges must show in the one frame.
    send(keyEvent(SDLK_r, false));
    nextFrame();
    EXPECT_TRUE(input.GetButtonDown("Reload"));
    EXPECT_TRUE(input.GetButtonUp("Reload"));
}

TEST_F(SdlInputMapperTest, KeyRepeatDoesNotPressAgain) {
    send(keyEvent(SDLK_SPACE, true));
    nextFrame();
    // The third argument marks the event as a repeat. It must neither press again nor end the
    // hold.
    send(keyEvent(SDLK_SPACE, true, true));
    nextFrame();
    EXPECT_FALSE(input.GetButtonDown("Jump"));
    EXPECT_TRUE(input.GetButton("Jump"));
}

TEST_F(SdlInputMapperTest, MouseMotionOfAFrameBecomesTheLookAxesWithYUp) {
    app::InputBindings bindings;
    // The frame's motions add up: 10 + 5 = 15 across and -4 - 10 = -14 in SDL's downward y, which
    // becomes 14 upwards.
    send(mouseMotion(100, 100, 10, -4));
    send(mouseMotion(115, 90, 5, -10));
    nextFrame();
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse X"), 15 * bindings.mouseSensitivity);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse Y"), 14 * bindings.mouseSensitivity);
    // The pointer takes the last event's position instead of a sum. Row 90 from the top of 600 is
    // row 509 from the bottom, as rows count from 0.
    EXPECT_EQ(input.mousePosition(), engine::Vector2(115, 600 - 1 - 90));
    nextFrame();
    EXPECT_EQ(input.GetAxisRaw("Mouse X"), 0) << "no motion, no look";
}

TEST_F(SdlInputMapperTest, MouseButtonsFireAndAim) {
    // Mouse buttons act as game controls only while the cursor is locked, so the lock has to be
    // set before the presses are sent.
    input.cursorLocked = true;  // in play
    send(mouseButton(SDL_BUTTON_LEFT, true));
    send(mouseButton(SDL_BUTTON_RIGHT, true));
    nextFrame();
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    EXPECT_TRUE(input.GetButtonDown("Aim"));
    EXPECT_TRUE(input.GetKey(KeyCode::Mouse0));
    EXPECT_TRUE(input.GetKey(KeyCode::Mouse1));
    send(mouseButton(SDL_BUTTON_LEFT, false));
    nextFrame();
    EXPECT_TRUE(input.GetButtonUp("Fire1"));
    // Only the left button was let go, so the right one still aims.
    EXPECT_TRUE(input.GetButton("Aim"));
}

TEST_F(SdlInputMapperTest, APressOnAFreeCursorReachesOnlyTheUi) {
    input.cursorLocked = false;  // a panel is up
    send(mouseButton(SDL_BUTTON_LEFT, true));
    send(mouseButton(SDL_BUTTON_RIGHT, true));
    nextFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Mouse0)) << "the panel's button gets the click";
    EXPECT_FALSE(input.GetButton("Fire1")) << "no shot through the loot box";
    EXPECT_FALSE(input.GetButton("Aim"));
    // The lock changes between press and release. The late release must clear the key code without
    // the earlier press turning into a shot.
    input.cursorLocked = true;  // play resumes with the button still held
    send(mouseButton(SDL_BUTTON_LEFT, false));
    nextFrame();
    EXPECT_FALSE(input.GetButton("Fire1"));
    EXPECT_FALSE(input.GetKey(KeyCode::Mouse0));
}

TEST_F(SdlInputMapperTest, ClicksMoveThePointerButAreNotTouches) {
    send(mouseButton(SDL_BUTTON_LEFT, true, 200, 100));
    nextFrame();
    // Row 100 from the top gives 600 - 1 - 100 = 499.
    EXPECT_EQ(input.mousePosition(), engine::Vector2(200, 499));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Mouse0)) << "what the UI reads";
    EXPECT_EQ(input.touchCount(), 0) << "a touch too would press a UI button twice";
}

TEST_F(SdlInputMapperTest, WheelNotchesOfAFrameBecomeTheScrollAxis) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise amount is filled in and the whole-notch field stays 0, so the total of 2
    // can come from nowhere else.
    wheel.wheel.preciseY = 1;
    send(wheel);
    send(wheel);
    nextFrame();
    EXPECT_EQ(input.GetAxisRaw("Mouse ScrollWheel"), 2);
    // The wheel has no held state; a frame without notches reads 0.
    nextFrame();
    EXPECT_EQ(input.GetAxisRaw("Mouse ScrollWheel"), 0);
}

TEST_F(SdlInputMapperTest, FingersBecomeTouchesInPixelsWithTheirOwnIds) {
    send(finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    send(finger(SDL_FINGERDOWN, 91, 0.75f, 0.5f));
    nextFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_NE(input.touches()[0].fingerId, input.touches()[1].fingerId);
    // Fractions scale by the screen and y is flipped: 0.25 * 800 = 200 and (1 - 0.25) * 600 = 450.
    // Unlike the mouse rows, no pixel is subtracted.
    EXPECT_EQ(input.touches()[0].position, engine::Vector2(200, 450));
    EXPECT_EQ(input.touches()[1].position, engine::Vector2(600, 300));
    send(finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
    nextFrame();
    // A lifted finger is still listed for the frame that reports its end. It is gone one frame
    // later, and the remaining touch moves to index 0.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Stationary);
    nextFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].position, engine::Vector2(600, 300));
}

TEST_F(SdlInputMapperTest, TouchDownAndUpWithinAFrameBeginsThenEnds) {
    send(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    // Both events arrive before the first latch, but a touch has one phase per frame. The end is
    // therefore held back to the second frame, so a reader sees the touch begin and then end.
    send(finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
    nextFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    nextFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    nextFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputMapperTest, MouseEventsSynthesisedFromTouchesAreIgnored) {
    // SDL_TOUCH_MOUSEID is how SDL marks mouse events it makes from a finger. Handling them too
    // would count each finger twice.
    send(mouseButton(SDL_BUTTON_LEFT, true, 5, 5, SDL_TOUCH_MOUSEID));
    send(mouseMotion(9, 9, 4, 4, SDL_TOUCH_MOUSEID));
    nextFrame();
    EXPECT_FALSE(input.GetButton("Fire1"));
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.GetAxisRaw("Mouse X"), 0);
}

TEST_F(SdlInputMapperTest, ControllerSticksMoveAndLook) {
    app::InputBindings bindings;
    send(stickAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    // SDL reports a stick pushed forward as negative y, so -32767 must read as plus 1.
    send(stickAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767));  // pushed forward
    send(stickAxis(SDL_CONTROLLER_AXIS_RIGHTX, -32767));
    // Half a second is used instead of the usual frame so that the scaling shows: the look is the
    // stick speed times 0.5.
    nextFrame(0.5f);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), 1);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 1);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse X"), -bindings.stickLookSpeed * 0.5f)
        << "look speed scales with frame time";
    // Puts the stick at half the dead zone, which must read as exactly 0.
    send(stickAxis(SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(32767 * bindings.stickDeadZone * 0.5f)));
    nextFrame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0) << "inside the dead zone";
    // The left stick still points forward from the earlier event. S alone must decide the axis,
    // giving -1 and not a sum of 0.
    send(keyEvent(SDLK_s, true));
    nextFrame();
    EXPECT_EQ(input.GetAxisRaw("Vertical"), -1) << "keys win over the stick";
}

TEST_F(SdlInputMapperTest, ControllerTriggersAndButtonsMapToTheGameControls) {
    send(stickAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    // A partial pull, about 0.61 of the full range. Only a loose lower bound is checked, so the
    // exact response curve is left open.
    send(stickAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 20000));
    nextFrame();
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Fire1"), 1);
    EXPECT_GT(input.GetAxisRaw("Aim"), 0.1f);
    const PadCase cases[] = {{SDL_CONTROLLER_BUTTON_A, "Jump"},
                             {SDL_CONTROLLER_BUTTON_B, "Crouch"},
                             {SDL_CONTROLLER_BUTTON_X, "Reload"},
                             {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "ThrowGrenade"},
                             {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Melee"},
                             {SDL_CONTROLLER_BUTTON_LEFTSTICK, "Fire2"}};
    expectPadPressesThenReleases(cases);
    // Y and Start are kept out of the table because they are read as key codes, not as named
    // buttons.
    send(padButton(SDL_CONTROLLER_BUTTON_Y, true));
    send(padButton(SDL_CONTROLLER_BUTTON_START, true));
    nextFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::LeftBracket));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
}

TEST_F(SdlInputMapperTest, TheDpadAAndBAlsoPressTheMenusNavigationButtons) {
    // A and B appear in the test above as Jump and Crouch as well: one press sets both names, and
    // the menu and the game each read their own.
    const PadCase cases[] = {{SDL_CONTROLLER_BUTTON_DPAD_UP, "UIUp"},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "UIDown"},
                             {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "UILeft"}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "UIRight"},
                             {SDL_CONTROLLER_BUTTON_A, "Submit"},         {SDL_CONTROLLER_BUTTON_B, "Cancel"}};
    expectPadPressesThenReleases(cases);
}

TEST_F(SdlInputMapperTest, ReleaseAllLetsGoOfEverythingHeld) {
    send(keyEvent(SDLK_w, true));
    send(mouseButton(SDL_BUTTON_LEFT, true));
    send(stickAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    nextFrame();
    // No release events follow, so everything held has to be dropped by this call, including a
    // stick that would normally keep its last position.
    mapper.releaseAll(input);
    nextFrame();
    EXPECT_FALSE(input.GetButton("Fire1"));
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 0);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);
    EXPECT_EQ(input.touchCount(), 0);
    send(keyEvent(SDLK_d, true));
    nextFrame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1) << "the released stick does not come back";
}

}  // namespace
}  // namespace zedtest
