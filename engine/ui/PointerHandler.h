#pragma once
// What a component implements to receive pointer input (touches, the mouse, taps) from the
// UISystem. The pointer first hits the topmost ray-cast graphic under it; each kind of event then
// goes to the nearest enabled handler for that kind on the hit object or its ancestors. A
// handler that does not accept the pointer (a non-interactable button) swallows the event:
// it does not pass on to handlers further up.
//
// Handlers run inside UISystem dispatch and may do anything (change widgets, create, deactivate
// or destroy objects); the dispatcher re-checks its targets after every call.
#include "engine/core/math/Vector3.h"

namespace engine {

struct PointerEvent {
    int pointerId = 0;
    /// Screen pixels, origin bottom-left, y up.
    Vector2 position;
    /// Movement since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    /// Wheel notches (OnScroll only): positive y reveals what lies above, positive x what lies
    /// to the right.
    Vector2 scrollDelta;
};

enum PointerEventKind : unsigned {
    kPointerPress = 1,   // OnPointerDown / OnPointerUp
    kPointerClick = 2,   // OnPointerClick: released over the receiver it was pressed on
    kPointerDrag = 4,    // OnBeginDrag / OnDrag / OnEndDrag, once moved past the drag threshold
    kPointerScroll = 8,  // OnScroll
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// The PointerEventKind bits this handler takes.
    virtual unsigned pointerEvents() const = 0;
    /// False swallows the events meant for this handler.
    virtual bool acceptsPointer() const { return true; }

    virtual void OnPointerDown(const PointerEvent& e) {}
    virtual void OnPointerUp(const PointerEvent& e) {}
    virtual void OnPointerClick(const PointerEvent& e) {}
    virtual void OnBeginDrag(const PointerEvent& e) {}
    virtual void OnDrag(const PointerEvent& e) {}
    virtual void OnEndDrag(const PointerEvent& e) {}
    virtual void OnScroll(const PointerEvent& e) {}
};

}  // namespace engine
