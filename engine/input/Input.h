#pragma once
// The touch-input layer: named axes and buttons, keys, touches, pointer and cursor state.
// Front ends (window, gamepad, on-screen controls, automation, bot, tests) write into it at any
// time; the world latches the writes at the start of each frame, so "down" and "up" hold for
// exactly one frame and a press and release between two frames still reads as down then up.
// Game code only reads.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // ---- writers ------------------------------------------------------------------------
    void SetAxis(std::string_view name, float value);
    void SetButton(std::string_view name, bool held);
    void PressButton(std::string_view name) { SetButton(name, true); }
    void ReleaseButton(std::string_view name) { SetButton(name, false); }
    void SetKey(KeyCode key, bool held);
    void setTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    void setMousePosition(Vector2 position) { mousePosition_ = position; }
    /// Releases every button and key and zeroes every axis.
    void ReleaseAll();
    /// How fast the smoothed value of an axis follows its raw value, in units per second;
    /// 0 (the default) follows at once.
    void SetAxisSmoothing(std::string_view name, float unitsPerSecond);

    // ---- readers ------------------------------------------------------------------------
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Vector2 mousePosition() const { return mousePosition_; }

    bool cursorLocked = false;
    bool cursorVisible = true;

    /// Called by the world at the start of each frame with that frame's unscaled time.
    void BeginFrame(float unscaledDt);
    /// Names of the axes and buttons seen so far (for inspection).
    std::vector<std::string> axisNames() const;
    std::vector<std::string> buttonNames() const;

private:
    struct Axis {
        float raw = 0, smoothed = 0, smoothing = 0;
    };
    struct Button {
        bool held = false;              // writer's current state
        int presses = 0, releases = 0;  // since the last latch
        bool frameHeld = false, frameDown = false, frameUp = false;
    };
    static void latch(Button& b);
    const Button* findButton(std::string_view name) const;

    std::map<std::string, Axis, std::less<>> axes_;
    std::map<std::string, Button, std::less<>> buttons_;
    std::map<int, Button> keys_;
    std::vector<Touch> touches_;
    Vector2 mousePosition_;
};

}  // namespace engine
