#pragma once
// The world's UI (world.system<UISystem>()): geometry, layout, drawing order, hit tests,
// pointer dispatch, text entry focus, tweens and sprites.
//
//   geometry     frameOf / screenRect / PlaceAtScreenPoint, from world.screen() and the canvases
//   layout       Layout(): content size fitters (children first), then layout groups (parents
//                first), then every scroll rect re-clamps
//   drawing      DrawList(): visible graphics in drawing order (canvas sort order, then
//                hierarchy order, later siblings on top)
//   hit tests    Raycast(): the topmost graphic under a point that is a ray-cast target, active,
//                enabled, inside every RectMask2D above it, whose canvas groups block rays and
//                have alpha above 0
//   pointers     PointerDown/Move/Up/Cancel and Scroll route to PointerHandler components (see
//                PointerHandler.h); Tap / TapObject say whether and why a tap got through
//   text entry   one focused InputField; TypeText / Backspace / Submit edit it
//
// Frame hooks: update() feeds the frame's touches and mouse (Mouse0, the "Mouse ScrollWheel"
// axis; not while the cursor is locked) and Return / Backspace to the focused field; animate()
// steps the tweens; endFrame() runs the layout pass after the deferred destroys, so what is drawn
// after a step is laid out. Tap and TapObject lay out first, so they see the current fields.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/WorldSystem.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScreenFrame.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TweenEngine.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class Graphic;
class InputField;
class PointerHandler;
class World;

/// What a graphic is, told once when the draw list is gathered so its drawer need not ask.
enum class UIGraphicKind { Image, RawImage, Text, Other };

struct UIDrawItem {
    Handle<Graphic> graphic;
    UIGraphicKind kind = UIGraphicKind::Other;
    /// Screen pixels.
    Rect rect;
    /// The graphic's colour with the canvas groups' alpha applied.
    Color color;
    /// Set when a RectMask2D above clips the graphic.
    std::optional<Rect> clip;
    int canvasSortOrder = 0;
};

enum class TapOutcome {
    Delivered,        // a handler took the tap
    Missed,           // no ray-cast target at the point
    NoReceiver,       // the target there takes no taps (a plain panel)
    NotInteractable,  // the receiver is not interactable (itself or through a canvas group)
    Covered,          // TapObject: something else takes taps at the object's centre
    Hidden,           // TapObject: the object is inactive, destroyed or not on a canvas
    NotFound,         // TapObject by name: no such active object
};
const char* TapOutcomeName(TapOutcome outcome);

struct TapResult {
    TapOutcome outcome = TapOutcome::Missed;
    /// The object whose handler took (or would have taken) the tap.
    Handle<GameObject> receiver;
    bool delivered() const { return outcome == TapOutcome::Delivered; }
};

class UISystem : public WorldSystem {
public:
    static constexpr int kMousePointerId = -1;
    static constexpr int kTapPointerId = -2;
    /// Pixels a pressed pointer moves before a drag begins.
    static constexpr float kDragThreshold = 10;

    explicit UISystem(World& world);

    // ---- geometry -------------------------------------------------------------------------
    Vector2 screenSize() const;
    /// The element's frame, whether or not it is active; none when no canvas is above it.
    std::optional<ScreenFrame> frameOf(const GameObject& element) const;
    std::optional<Rect> screenRect(const GameObject& element) const;
    /// Sets the element's anchoredPosition so its pivot lands on `screenPoint`; false when the
    /// element is a root canvas or not on one.
    bool PlaceAtScreenPoint(GameObject& element, Vector2 screenPoint);
    /// The enabled canvases that are not inside another canvas, in drawing order. A disabled
    /// root canvas hides its whole tree, nested canvases included.
    std::vector<Canvas*> rootCanvases() const;

    /// Canvas, LayoutGroup, ContentSizeFitter and ScrollRect call these from OnEnable and
    /// OnDisable: the UI keeps the enabled ones instead of scanning the world every frame for
    /// what it needs (the world's tree changes every frame in a level, its UI rarely).
    static void CanvasEnabled(Canvas& canvas, bool enabled);
    static void LayoutComponentEnabled(Component& component, bool enabled);

    // ---- layout and drawing ----------------------------------------------------------------
    void Layout();
    std::vector<UIDrawItem> DrawList() const;

    // ---- hit tests and pointers --------------------------------------------------------------
    /// The topmost ray-cast target at the point, or none.
    Graphic* Raycast(Vector2 screenPoint) const;
    bool IsPointerOverUI(Vector2 screenPoint) const { return Raycast(screenPoint) != nullptr; }
    void PointerDown(int pointerId, Vector2 screenPoint);
    void PointerMove(int pointerId, Vector2 screenPoint);
    void PointerUp(int pointerId, Vector2 screenPoint);
    /// Ends a press without a click.
    void PointerCancel(int pointerId);
    void Scroll(Vector2 screenPoint, Vector2 notches);
    bool isPressed(int pointerId) const;
    /// Press and release at one point.
    TapResult Tap(Vector2 screenPoint);
    /// A tap at the centre of the element's rect (of its part inside any RectMask2D above it),
    /// delivered only when the element's own receiver (its handler or its nearest ancestor's)
    /// is what takes taps there.
    TapResult TapObject(GameObject& element);
    /// By hierarchy path ("/Canvas/Menu/Play") or by name, as World::FindByPath.
    TapResult TapObject(std::string_view pathOrName);

    // ---- text entry --------------------------------------------------------------------------
    InputField* focusedField() const { return focused_.get(); }
    /// Moves the focus without ending any edit (InputField manages onEndEdit).
    void Focus(InputField* field);
    void TypeText(std::string_view utf8);
    void Backspace();
    /// Ends the focused field's edit (onEndEdit).
    void Submit();

    // ---- tweens and sprites ---------------------------------------------------------------
    TweenEngine& tweens() { return tweens_; }
    SpriteLibrary& sprites() { return sprites_; }
    const SpriteLibrary& sprites() const { return sprites_; }

    /// Read the world's touches and mouse in update(); off for tests and front ends that call
    /// the pointer functions themselves.
    bool routeInput = true;

    void update(float dt) override;
    void animate(float dt) override;
    void endFrame() override;
    void objectGone(GameObject& object) override;

private:
    struct Pointer {
        int id = 0;
        Vector2 pressPosition, position;
        Handle<Component> press, click, drag;
        bool dragging = false;
        bool eligibleForClick = true;
    };

    Pointer* findPointer(int id);
    /// A press on what the caller's hit test found, after a layout.
    void press(int pointerId, Vector2 screenPoint, Graphic* hit);
    TapResult tapLaidOut(Vector2 screenPoint, Graphic* hit);
    void endEditUnlessOn(GameObject* hit);
    void routeWorldInput();

    World& world_;
    TweenEngine tweens_;
    SpriteLibrary sprites_;
    std::vector<Pointer> pointers_;
    Handle<InputField> focused_;
    /// The objects under the root canvases that lay something out, in hierarchy order.
    std::vector<GameObject*> layoutOrder(const std::vector<Canvas*>& roots) const;

    // Enabled (OnEnable ran, OnDisable did not) canvases and layout components. Handles, so a
    // component freed without its OnDisable (a world torn down) reads as none.
    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<Component>> layoutComponents_;
    // Grows with every change of the two lists above.
    uint64_t trackedRevision_ = 0;
    // layoutOrder() for these roots, at this hierarchy version and tracked revision: a menu's
    // order is worked out again only when its tree or its layout components change.
    std::vector<Handle<GameObject>> layoutOrder_;
    std::vector<Canvas*> layoutRoots_;
    std::optional<std::pair<uint64_t, uint64_t>> layoutOrderKey_;
};

}  // namespace engine
