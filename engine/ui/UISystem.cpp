/*
 * Runs the UI of one world: it lays out the canvases, lists what to draw, finds what lies under a
 * point and turns touches, mouse and taps into pointer events for components. Of the frame hooks,
 * update routes input, animate steps the tweens and endFrame lays out. Hit tests and drawing both
 * use Collect, which walks the root canvases in drawing order, so the topmost graphic is found by
 * reading the same list backwards. Handlers and listeners can destroy objects or change pointers_,
 * so state is held in handles, and code that goes on after a callback looks it up again or works
 * on a copy.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSize.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// One element of a canvas as the hit test and the draw list see it, valid during one call.
struct Element {
    GameObject* object;
    ScreenFrame frame;
    GroupState group;
    std::optional<Rect> clip;
    int sortOrder;
};

// The nearest enabled handler of any of `kinds` on the object or its ancestors; with
// `acceptingOnly`, handlers that refuse the pointer now are passed over.
Component* NearestHandler(GameObject* from, unsigned kinds, bool acceptingOnly = false) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject().components()) {
            if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && (h->pointerEvents() & kinds) && (!acceptingOnly || h->acceptsPointer())) return c.get();
        }
    return nullptr;
}

// The handler behind a handle when it still takes the pointer.
PointerHandler* Accepting(const Handle<Component>& h) {
    // Checked at the moment of each call, since an earlier handler may have disabled or destroyed
    // this one.
    Component* c = h.get();
    if (!c || c->isDestroyed() || !c->isActiveAndEnabled()) return nullptr;
    auto* handler = dynamic_cast<PointerHandler*>(c);
    return handler && handler->acceptsPointer() ? handler : nullptr;
}

void Fit(UISystem& ui, GameObject& go, const ContentSizeFitter& fitter) {
    auto* rect = go.GetComponent<RectTransform>();
    Transform* parent = go.transform().parent();
    if (!rect || !parent) return;
    auto parentFrame = ui.frameOf(parent->gameObject());
    if (!parentFrame) return;
    Vector2 preferred = PreferredLayoutSize(ui, go);
    Vector2 span = Vector2::Scale(rect->anchorMax - rect->anchorMin, parentFrame->size);
    if (fitter.horizontalFit == FitMode::PreferredSize) rect->sizeDelta.x = preferred.x - span.x;
    if (fitter.verticalFit == FitMode::PreferredSize) rect->sizeDelta.y = preferred.y - span.y;
}

}  // namespace

const char* TapOutcomeName(TapOutcome outcome) {
    switch (outcome) {
        case TapOutcome::Delivered: return "delivered";
        case TapOutcome::Missed: return "no ray-cast target there";
        case TapOutcome::NoReceiver: return "what lies there takes no taps";
        case TapOutcome::NotInteractable: return "not interactable";
        case TapOutcome::Covered: return "covered by another element";
        case TapOutcome::Hidden: return "not shown on a canvas";
        case TapOutcome::NotFound: return "no such object";
    }
    return "?";
}

namespace {

// Keeps `item` in `list` exactly when it is enabled, dropping handles whose component is gone.
template <class T>
void Track(std::vector<Handle<T>>& list, T& item, bool enabled) {
    // Removing the item before adding it back prevents a duplicate when it is enabled twice, and
    // moves it to the end of the list.
    std::erase_if(list, [&](const Handle<T>& h) { return !h || h.get() == &item; });
    if (enabled) list.emplace_back(&item);
}

// Canvases and layout components enabled before the system existed (a UI built first).
template <class T, class Item>
void TrackEnabled(const World& world, std::vector<Handle<Item>>& list) {
    for (T* c : world.FindObjectsOfType<T>())
        if (c->enabled()) Track<Item>(list, *c, true);
}

}  // namespace

UISystem::UISystem(World& world) : world_(world), tweens_(world.log()) {
    TrackEnabled<Canvas>(world, canvases_);
    TrackEnabled<LayoutGroup>(world, layoutComponents_);
    TrackEnabled<ContentSizeFitter>(world, layoutComponents_);
    TrackEnabled<ScrollRect>(world, layoutComponents_);
}

void UISystem::CanvasEnabled(Canvas& canvas, bool enabled) {
    if (auto* ui = canvas.world().FindSystem<UISystem>()) {
        Track(ui->canvases_, canvas, enabled);
        // The new revision changes the key that Layout() compares, so the cached layout order is
        // rebuilt.
        ++ui->trackedRevision_;
    }
}

void UISystem::LayoutComponentEnabled(Component& component, bool enabled) {
    if (auto* ui = component.world().FindSystem<UISystem>()) {
        Track(ui->layoutComponents_, component, enabled);
        ++ui->trackedRevision_;
    }
}

// ---- geometry ------------------------------------------------------------------------------

Vector2 UISystem::screenSize() const {
    const Screen& s = world_.screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

// Walks up to the root, remembering the topmost Canvas, because a nested canvas does not start a
// frame of its own. The frames are then built from that canvas down: for a button in a panel in a
// canvas, chain is button, panel, canvas, rootIndex is 2, and the loop applies the panel and then
// the button.
std::optional<ScreenFrame> UISystem::frameOf(const GameObject& element) const {
    std::vector<const GameObject*> chain;
    const Canvas* root = nullptr;
    std::size_t rootIndex = 0;
    for (const Transform* t = &element.transform(); t; t = t->parent()) {
        chain.push_back(&t->gameObject());
        if (auto* c = t->gameObject().GetComponent<Canvas>()) {
            root = c;
            rootIndex = chain.size() - 1;
        }
    }
    if (!root) return std::nullopt;
    Vector2 screen = screenSize();
    ScreenFrame frame = ScreenFrame::ForCanvas(screen, root->ScaleFactorFor(screen));
    for (std::size_t i = rootIndex; i-- > 0;) frame = frame.Child(*chain[i]);
    return frame;
}

std::optional<Rect> UISystem::screenRect(const GameObject& element) const {
    auto frame = frameOf(element);
    if (!frame) return std::nullopt;
    return frame->screenRect();
}

// Solves the anchored placement backwards: it finds the point where anchoredPosition would be
// zero, then stores the remaining distance to the screen point, less the transform's own local
// offset. Returns false, with nothing changed, when the element has no RectTransform or no parent,
// or when no canvas is at or above the parent.
bool UISystem::PlaceAtScreenPoint(GameObject& element, Vector2 screenPoint) {
    auto* rect = element.GetComponent<RectTransform>();
    Transform* parent = element.transform().parent();
    if (!rect || !parent) return false;
    auto pf = frameOf(parent->gameObject());
    if (!pf) return false;
    Vector2 parentMin = pf->localRect().min();
    Vector2 refMin = parentMin + Vector2::Scale(rect->anchorMin, pf->size);
    Vector2 refMax = parentMin + Vector2::Scale(rect->anchorMax, pf->size);
    // With anchors 0 and 1 in a parent 200 wide that starts at -100, and pivot 0.5, the reference
    // is -100 + 200 * 0.5 = 0.
    Vector2 reference = refMin + Vector2::Scale(refMax - refMin, rect->pivot);
    Vector3 offset = element.transform().localPosition();
    rect->anchoredPosition = pf->ScreenToLocal(screenPoint) - reference - Vector2{offset.x, offset.y};
    return true;
}

std::vector<Canvas*> UISystem::rootCanvases() const {
    std::vector<Canvas*> roots;
    for (const Handle<Canvas>& h : canvases_) {
        Canvas* c = h.get();
        // Destroyed this frame: gone from the tree already, though its OnDisable comes later.
        if (!c || c->isDestroyed() || c->gameObject().isDestroyed()) continue;
        bool nested = false;
        for (Transform* t = c->transform().parent(); t && !nested; t = t->parent())
            if (t->gameObject().GetComponent<Canvas>()) nested = true;
        if (!nested) roots.push_back(c);
    }
    // Ties in creation order, as the objects were made.
    std::sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        // The comparison falls through to ids because std::sort does not keep equal elements in
        // place; canvases with the same sortOrder would otherwise be free to swap.
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        if (&a->gameObject() != &b->gameObject()) return a->gameObject().instanceId() < b->gameObject().instanceId();
        return a->instanceId() < b->instanceId();
    });
    return roots;
}

// ---- traversal, layout and drawing ---------------------------------------------------------

namespace {

void Visit(GameObject& go, const ScreenFrame& frame, GroupState group, std::optional<Rect> clip, int sortOrder,
           std::vector<Element>& out) {
    // Group and clip are passed by value, so what an element adds reaches its descendants and not
    // its siblings.
    for (CanvasGroup* g : go.GetComponents<CanvasGroup>()) group = GroupState::Combine(group, *g);
    // Listed before its own mask is applied, so a RectMask2D clips its descendants and not itself.
    // Parent before child is also the drawing order.
    out.push_back({&go, frame, group, clip, sortOrder});
    if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        Rect r = frame.screenRect();
        clip = clip ? Rect::Intersect(*clip, r) : r;
    }
    for (Transform* t : go.transform().children()) {
        GameObject& child = t->gameObject();
        if (child.isDestroyed() || !child.activeSelf()) continue;
        Visit(child, frame.Child(child), group, clip, sortOrder, out);
    }
}

UIGraphicKind KindOf(const Graphic& g) {
    if (g.as<Image>()) return UIGraphicKind::Image;
    if (g.as<Text>()) return UIGraphicKind::Text;
    if (g.as<RawImage>()) return UIGraphicKind::RawImage;
    return UIGraphicKind::Other;
}

// Every active element of the root canvases, in drawing order.
std::vector<Element> Collect(const UISystem& ui) {
    std::vector<Element> out;
    Vector2 screen = ui.screenSize();
    for (Canvas* canvas : ui.rootCanvases())
        Visit(canvas->gameObject(), ScreenFrame::ForCanvas(screen, canvas->ScaleFactorFor(screen)), GroupState{},
              std::nullopt, canvas->sortOrder, out);
    return out;
}

}  // namespace

namespace {

// Where an object stands in a depth-first walk of the root canvases: the canvas's place in
// drawing order, then the sibling index at each level below it. None when no root canvas of
// `roots` is above it.
std::optional<std::vector<std::size_t>> TreePosition(const GameObject& go, const std::vector<Canvas*>& roots) {
    std::vector<std::size_t> path;
    const Transform* canvasTop = nullptr;
    std::size_t canvasDepth = 0;
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        // Overwritten at each canvas met on the way up, so the topmost one remains; canvasDepth
        // counts the sibling indices below it.
        if (t->gameObject().GetComponent<Canvas>()) {
            canvasTop = t;
            canvasDepth = path.size();
        }
        if (const Transform* parent = t->parent()) {
            const auto& siblings = parent->children();
            path.push_back(static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin()));
        }
    }
    if (!canvasTop) return std::nullopt;
    auto root = std::find_if(roots.begin(), roots.end(), [&](const Canvas* c) { return &c->transform() == canvasTop; });
    if (root == roots.end()) return std::nullopt;
    // Cuts off the indices at and above the canvas, which its place in roots replaces. For the
    // child at index 2 of the child at index 1 of the first root canvas, path is cut to {2, 1},
    // becomes {2, 1, 0} and is reversed to {0, 1, 2}.
    path.resize(canvasDepth);
    path.push_back(static_cast<std::size_t>(root - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

std::vector<GameObject*> UISystem::layoutOrder(const std::vector<Canvas*>& roots) const {
    // Only the objects that lay something out are placed, so the cost follows them, not the tree.
    std::vector<std::pair<std::vector<std::size_t>, GameObject*>> placed;
    for (const Handle<Component>& h : layoutComponents_) {
        Component* c = h.get();
        if (!c || c->isDestroyed() || c->gameObject().isDestroyed()) continue;
        GameObject* go = &c->gameObject();
        // An object with several layout components, such as a group and a fitter, is placed once;
        // Layout() visits all of its components itself.
        if (std::any_of(placed.begin(), placed.end(), [&](const auto& p) { return p.second == go; })) continue;
        if (auto position = TreePosition(*go, roots)) placed.emplace_back(std::move(*position), go);
    }
    // Vectors compare element by element and a prefix sorts first, so a parent at {0, 1} precedes
    // its child at {0, 1, 2}.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<GameObject*> order;
    order.reserve(placed.size());
    for (auto& p : placed) order.push_back(p.second);
    return order;
}

void UISystem::Layout() {
    std::vector<Canvas*> roots = rootCanvases();
    const std::pair<uint64_t, uint64_t> key{world_.hierarchyVersion(), trackedRevision_};
    // The order is rebuilt only when the hierarchy, the tracked components or the root canvases
    // changed. The roots are compared separately because their order also depends on sortOrder.
    if (layoutOrderKey_ != key || roots != layoutRoots_) {
        layoutOrder_.clear();
        for (GameObject* go : layoutOrder(roots)) layoutOrder_.emplace_back(go);
        layoutRoots_ = std::move(roots);
        layoutOrderKey_ = key;
    }
    // A listener below may change the tree and so the cached order: walk this pass's copy.
    const std::vector<Handle<GameObject>> order = layoutOrder_;
    // Sizes from the leaves up, then positions from the root down.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (GameObject* go = it->get())
            for (ContentSizeFitter* f : go->GetComponents<ContentSizeFitter>())
                if (f->enabled()) Fit(*this, *go, *f);
    // Parents go first here, so a nested group is arranged inside the place its parent group has
    // just given it.
    for (auto& h : order)
        if (GameObject* go = h.get())
            for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
                if (g->enabled()) g->Arrange(*this);
    // Scroll rects are clamped last, when the two passes above have set sizes and positions.
    for (auto& h : order)
        if (GameObject* go = h.get())
            for (ScrollRect* s : go->GetComponents<ScrollRect>())
                if (s->enabled()) s->Clamp();
}

std::vector<UIDrawItem> UISystem::DrawList() const {
    std::vector<UIDrawItem> items;
    for (const Element& e : Collect(*this)) {
        // A group faded to 0 drops its elements from the list, while a graphic whose own alpha is
        // 0 stays in it.
        if (e.group.alpha <= 0) continue;
        for (Graphic* g : e.object->GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            Color c = g->color;
            c.a *= e.group.alpha;
            items.push_back({Handle<Graphic>(g), KindOf(*g), e.frame.screenRect(), c, e.clip, e.sortOrder});
        }
    }
    return items;
}

// ---- hit tests and pointers ----------------------------------------------------------------

Graphic* UISystem::Raycast(Vector2 p) const {
    std::vector<Element> elements = Collect(*this);
    // Backwards means topmost first. An element that has no enabled graphic with raycastTarget
    // does not stop the search, so the point goes through to what lies behind.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const Element& e = *it;
        if (!e.group.blocksRaycasts || e.group.alpha <= 0) continue;
        if ((e.clip && !e.clip->Contains(p)) || !e.frame.screenRect().Contains(p)) continue;
        for (Graphic* g : e.object->GetComponents<Graphic>())
            if (g->enabled() && g->raycastTarget) return g;
    }
    return nullptr;
}

UISystem::Pointer* UISystem::findPointer(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

bool UISystem::isPressed(int pointerId) const {
    return std::any_of(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == pointerId; });
}

void UISystem::endEditUnlessOn(GameObject* hit) {
    // Pressing the field being edited keeps the edit going; pressing anything else, or nothing,
    // ends it.
    InputField* field = focusedField();
    if (field && NearestHandler(hit, kPointerClick) != field) field->DeactivateInputField();
}

void UISystem::PointerDown(int pointerId, Vector2 p) {
    // Laid out first, so the hit test sees the present positions and not those from the end of the
    // last frame.
    Layout();
    press(pointerId, p, Raycast(p));
}

void UISystem::press(int pointerId, Vector2 p, Graphic* hitGraphic) {
    Handle<Graphic> hitGraphicHandle(hitGraphic);
    // A second press of a held pointer first cancels the old one, so that pointers_ keeps one
    // entry per id and the old handlers can still undo their press.
    if (isPressed(pointerId)) PointerCancel(pointerId);
    hitGraphic = hitGraphicHandle.get();  // the cancel's handlers may have removed it
    GameObject* hit = hitGraphic ? &hitGraphic->gameObject() : nullptr;
    Handle<GameObject> hitHandle(hit);
    endEditUnlessOn(hit);
    hit = hitHandle.get();  // the edit's listeners may have removed it

    Pointer ptr;
    ptr.id = pointerId;
    ptr.pressPosition = ptr.position = p;
    // Press and click handlers are chosen even when they refuse the pointer now, so the tap is not
    // passed up to an ancestor; Accepting() then drops the call.
    ptr.press = Handle<Component>(NearestHandler(hit, kPointerPress));
    ptr.click = Handle<Component>(NearestHandler(hit, kPointerClick));
    // A drag or a wheel goes to what can move: a control that refuses input (a list row's
    // progress bar) would otherwise hold it, and the list under it would never scroll.
    ptr.drag = Handle<Component>(NearestHandler(hit, kPointerDrag, true));
    // Stored before the handler runs, so isPressed() is already true inside OnPointerDown and a
    // cancel from there finds the entry.
    pointers_.push_back(ptr);
    if (PointerHandler* h = Accepting(ptr.press)) h->OnPointerDown({pointerId, p, {}, p, {}});
}

void UISystem::PointerMove(int pointerId, Vector2 p) {
    Pointer* ptr = findPointer(pointerId);
    if (!ptr || ptr->position == p) return;
    PointerEvent e{pointerId, p, p - ptr->position, ptr->pressPosition, {}};
    ptr->position = p;
    // The distance counts from the press point, so many small moves add up to a drag; once
    // dragging, coming back near that point does not end it.
    if (!ptr->dragging && ptr->drag.get() && (p - ptr->pressPosition).magnitude() >= kDragThreshold) {
        ptr->dragging = true;
        // A drag taken by another handler than the click's ends the press: no click follows.
        if (ptr->drag.get() != ptr->click.get()) {
            ptr->eligibleForClick = false;
            Handle<Component> press = ptr->press;
            // Cleared before the call, so a later PointerUp or PointerCancel does not send this
            // handler a second OnPointerUp.
            ptr->press.reset();
            if (PointerHandler* h = Accepting(press)) h->OnPointerUp(e);
            // The handler may have pressed or cancelled pointers, which moves or removes entries
            // of pointers_, so the old ptr may dangle.
            ptr = findPointer(pointerId);
            if (!ptr) return;
        }
        if (PointerHandler* h = Accepting(ptr->drag)) h->OnBeginDrag(e);
        ptr = findPointer(pointerId);
        if (!ptr) return;
    }
    if (ptr->dragging)
        if (PointerHandler* h = Accepting(ptr->drag)) h->OnDrag(e);
}

void UISystem::PointerUp(int pointerId, Vector2 p) {
    Pointer* found = findPointer(pointerId);
    if (!found) return;
    // The entry is copied and erased before any handler runs, so handlers see the pointer as
    // released and may press it again without disturbing this release.
    Pointer ptr = *found;
    std::erase_if(pointers_, [&](const Pointer& x) { return x.id == pointerId; });
    PointerEvent e{pointerId, p, p - ptr.position, ptr.pressPosition, {}};
    if (PointerHandler* h = Accepting(ptr.press)) h->OnPointerUp(e);
    if (ptr.eligibleForClick && ptr.click.get()) {
        // A click requires that the topmost graphic under the release point leads to the handler
        // chosen at the press, so sliding off a button gives no click. The check runs after
        // OnPointerUp and sees what that handler changed.
        Graphic* over = Raycast(p);
        Component* clickHere = NearestHandler(over ? &over->gameObject() : nullptr, kPointerClick);
        if (clickHere == ptr.click.get())
            if (PointerHandler* h = Accepting(ptr.click)) h->OnPointerClick(e);
    }
    if (ptr.dragging)
        if (PointerHandler* h = Accepting(ptr.drag)) h->OnEndDrag(e);
}

// Ends the hold as PointerUp does, but at the last known position, with no movement and no click.
void UISystem::PointerCancel(int pointerId) {
    Pointer* found = findPointer(pointerId);
    if (!found) return;
    Pointer ptr = *found;
    std::erase_if(pointers_, [&](const Pointer& x) { return x.id == pointerId; });
    PointerEvent e{pointerId, ptr.position, {}, ptr.pressPosition, {}};
    if (PointerHandler* h = Accepting(ptr.press)) h->OnPointerUp(e);
    if (ptr.dragging)
        if (PointerHandler* h = Accepting(ptr.drag)) h->OnEndDrag(e);
}

void UISystem::Scroll(Vector2 p, Vector2 notches) {
    Layout();
    Graphic* hit = Raycast(p);
    Handle<Component> target(NearestHandler(hit ? &hit->gameObject() : nullptr, kPointerScroll, true));
    if (PointerHandler* h = Accepting(target)) h->OnScroll({kMousePointerId, p, {}, p, notches});
}

TapResult UISystem::Tap(Vector2 p) {
    Layout();
    return tapLaidOut(p, Raycast(p));
}

TapResult UISystem::tapLaidOut(Vector2 p, Graphic* hit) {
    TapResult result;
    // Judged before the press is sent, since the handlers may then disable or destroy the
    // receiver.
    Component* receiver = NearestHandler(hit ? &hit->gameObject() : nullptr, kPointerPress | kPointerClick);
    if (!hit) result.outcome = TapOutcome::Missed;
    else if (!receiver) result.outcome = TapOutcome::NoReceiver;
    else {
        result.receiver = Handle<GameObject>(&receiver->gameObject());
        result.outcome = Accepting(Handle<Component>(receiver)) ? TapOutcome::Delivered : TapOutcome::NotInteractable;
    }
    // Sent even when nothing was hit, so that a tap on empty space still ends a text edit.
    press(kTapPointerId, p, hit);
    PointerUp(kTapPointerId, p);
    return result;
}

// Finds out why a tap would fail before sending one: nothing is pressed unless a tap at the centre
// of the element's visible part would reach the element's own receiver.
TapResult UISystem::TapObject(GameObject& element) {
    if (element.isDestroyed() || !element.activeInHierarchy()) return {TapOutcome::Hidden, {}};
    Layout();
    auto frame = frameOf(element);
    if (!frame) return {TapOutcome::Hidden, {}};
    Component* expected = NearestHandler(&element, kPointerPress | kPointerClick);
    if (!expected) return {TapOutcome::NoReceiver, {}};
    Handle<GameObject> receiver(&expected->gameObject());
    // Aim at the middle of the part no mask clips away (a list row half scrolled out).
    Rect visible = frame->screenRect();
    // Masks narrow the rect one after another: a row from y 0 to 40 under a mask from 30 to 200
    // keeps 30 to 40 and is tapped at 35.
    for (Transform* t = element.transform().parent(); t; t = t->parent())
        if (auto* mask = t->gameObject().GetComponent<RectMask2D>(); mask && mask->enabled())
            if (auto maskRect = screenRect(t->gameObject())) visible = Rect::Intersect(visible, *maskRect);
    if (visible.width <= 0 || visible.height <= 0) return {TapOutcome::Missed, receiver};
    Vector2 centre = visible.center();
    Graphic* hit = Raycast(centre);
    if (!hit) return {TapOutcome::Missed, receiver};
    // Handlers are compared rather than objects, so a label in front of its own button does not
    // count as covering it.
    if (NearestHandler(&hit->gameObject(), kPointerPress | kPointerClick) != expected)
        return {TapOutcome::Covered, receiver};
    if (!Accepting(Handle<Component>(expected))) return {TapOutcome::NotInteractable, receiver};
    return tapLaidOut(centre, hit);
}

TapResult UISystem::TapObject(std::string_view pathOrName) {
    GameObject* go = world_.FindByPath(pathOrName);
    if (!go) return {TapOutcome::NotFound, {}};
    return TapObject(*go);
}

// ---- text entry ----------------------------------------------------------------------------

void UISystem::Focus(InputField* field) { focused_ = Handle<InputField>(field); }

void UISystem::TypeText(std::string_view utf8) {
    if (InputField* f = focusedField()) f->Insert(utf8);
}

void UISystem::Backspace() {
    if (InputField* f = focusedField()) f->Backspace();
}

void UISystem::Submit() {
    if (InputField* f = focusedField()) f->DeactivateInputField();
}

// ---- frame hooks ---------------------------------------------------------------------------

void UISystem::routeWorldInput() {
    Input& in = world_.input();
    // Touches as the front end reports them; a repeated phase is not a second press or release.
    std::vector<Touch> touches = in.touches();
    for (const Touch& t : touches) {
        switch (t.phase) {
            case TouchPhase::Began:
                if (isPressed(t.fingerId)) PointerMove(t.fingerId, t.position);
                else PointerDown(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: PointerMove(t.fingerId, t.position); break;
            case TouchPhase::Ended: PointerUp(t.fingerId, t.position); break;
            case TouchPhase::Canceled: PointerCancel(t.fingerId); break;
        }
    }
    // With the cursor locked, mouse buttons and the wheel do not reach the UI; the touches above
    // still do.
    if (!in.cursorLocked) {
        Vector2 m = in.mousePosition();
        if (in.GetKeyDown(KeyCode::Mouse0)) PointerDown(kMousePointerId, m);
        else if (in.GetKey(KeyCode::Mouse0)) PointerMove(kMousePointerId, m);
        // Not an else branch: when down and up fall in one frame, the press and then the release
        // are both sent.
        if (in.GetKeyUp(KeyCode::Mouse0)) PointerUp(kMousePointerId, m);
        if (float wheel = in.GetAxisRaw("Mouse ScrollWheel"); wheel != 0) Scroll(m, {0, wheel});
    }
    // Read after the pointers are routed, since a press this frame may have ended the edit.
    if (InputField* f = focusedField()) {
        if (in.GetKeyDown(KeyCode::Backspace)) f->Backspace();
        if (in.GetKeyDown(KeyCode::Return)) f->DeactivateInputField();
    }
}

void UISystem::update(float) {
    if (routeInput) routeWorldInput();
}

void UISystem::animate(float dt) { tweens_.Step(dt, world_.time().unscaledDeltaTime); }

void UISystem::endFrame() { Layout(); }

// Handles to a gone object's components are cleared but the pointer stays in pointers_, so its
// later moves and release are still matched and merely skip the missing handlers.
void UISystem::objectGone(GameObject& object) {
    for (Pointer& p : pointers_)
        for (Handle<Component>* h : {&p.press, &p.click, &p.drag})
            if (Component* c = h->get(); c && &c->gameObject() == &object) h->reset();
}

}  // namespace engine
