/*
 * Measures and places the children of a layout group as one row or column. PreferredSize only
 * reads: it adds up the children's sizes, which can lead through PreferredLayoutSize into nested
 * groups. Arrange starts from the group's present frame, settles a size for each child, shares out
 * spare room, then writes the children's RectTransforms, leaving the group's own alone. Both
 * passes take their children from LaidOutChildren and their base sizes from ChildSize, so the size
 * a group asks for matches what it later places.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutSize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

std::vector<GameObject*> LaidOutChildren(const GameObject& group) {
    std::vector<GameObject*> out;
    for (Transform* t : group.transform().children())
        if (TakesPartInLayout(t->gameObject())) out.push_back(&t->gameObject());
    return out;
}

// A child's size on each axis: preferred when the group controls that axis, its own otherwise.
Vector2 ChildSize(UISystem& ui, const GameObject& child, bool controlX, bool controlY) {
    Vector2 current = CurrentLayoutSize(ui, child);
    if (!controlX && !controlY) return current;
    Vector2 preferred = PreferredLayoutSize(ui, child);
    return {controlX ? preferred.x : current.x, controlY ? preferred.y : current.y};
}

}  // namespace

// For a row with padding 10 left and right, spacing 5 and children 50 and 30 wide, the width is 20
// + 50 + 30 + 5 = 115.
Vector2 LayoutGroup::PreferredSize(UISystem& ui) const {
    const int a = axis(), b = 1 - a;
    Vector2 size{padding.left + padding.right, padding.top + padding.bottom};
    std::vector<GameObject*> children = LaidOutChildren(gameObject());
    float cross = 0;
    for (GameObject* child : children) {
        Vector2 s = ChildSize(ui, *child, childControlWidth, childControlHeight);
        Along(size, a) += Along(s, a);
        cross = std::max(cross, Along(s, b));
    }
    // The empty check matters: size() is unsigned, so 0 - 1 would wrap to a huge count.
    if (!children.empty()) Along(size, a) += spacing * static_cast<float>(children.size() - 1);
    Along(size, b) += cross;
    return size;
}

void LayoutGroup::Arrange(UISystem& ui) {
    auto frame = ui.frameOf(gameObject());
    if (!frame) return;
    const int a = axis(), b = 1 - a;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    // Padding wider than the rect makes this negative.
    Vector2 inner = frame->size - Vector2{padding.left + padding.right, padding.top + padding.bottom};

    std::vector<GameObject*> children = LaidOutChildren(gameObject());
    if (children.empty()) return;
    std::vector<Vector2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (GameObject* child : children) {
        Vector2 s = ChildSize(ui, *child, control[0], control[1]);
        // Settled before placing because the offset across the axis depends on it. A child that
        // does not expand is cut down to the inner size, but never below zero.
        if (control[b])
            Along(s, b) = expand[b] ? Along(inner, b) : std::min(Along(s, b), std::max(Along(inner, b), 0.0f));
        total += Along(s, a);
        sizes.push_back(s);
    }

    // Negative when the children overflow; the alignment then decides which side they stick out
    // of, and centred children overflow both sides equally.
    float spare = Along(inner, a) - total;
    float slotExtra = 0;
    // With 200 inside, children 50 and 30 and spacing 10, spare is 110 and each share 55:
    // controlled children become 105 and 85, others keep their size in slots that much wider.
    if (expand[a] && spare > 0) {
        float share = spare / static_cast<float>(children.size());
        if (control[a])
            for (Vector2& s : sizes) Along(s, a) += share;
        else slotExtra = share;
        // The room is now used up; leaving it would also shift the first child by it.
        spare = 0;
    }

    // Offsets run right along x and down along y, from the padded top-left corner.
    Vector2 align = AnchorFraction(childAlignment);
    Vector2 fromTopLeft{align.x, 1 - align.y};
    float along = Along(fromTopLeft, a), across = Along(fromTopLeft, b);
    float cursor = spare * along;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 s = sizes[i];
        Vector2 offset;
        // The share of slotExtra aligns a child inside its own widened slot.
        Along(offset, a) = cursor + slotExtra * along;
        Along(offset, b) = (Along(inner, b) - Along(s, b)) * across;
        cursor += Along(s, a) + slotExtra + spacing;

        // Not null: TakesPartInLayout admits only children with a RectTransform.
        auto* rect = children[i]->GetComponent<RectTransform>();
        float left = padding.left + offset.x, top = padding.top + offset.y;
        rect->anchorMin = {0, 1};
        rect->anchorMax = {0, 1};
        rect->sizeDelta = s;
        // Converts the top-left offset to the pivot position, with y negated because anchored
        // positions run up. At left 10, top 5, a 50 by 20 child with a centred pivot gets (35,
        // -15).
        rect->anchoredPosition = {left + rect->pivot.x * s.x, -(top + (1 - rect->pivot.y) * s.y)};
    }
}

void LayoutGroup::OnEnable() { UISystem::LayoutComponentEnabled(*this, true); }

void LayoutGroup::OnDisable() { UISystem::LayoutComponentEnabled(*this, false); }

void LayoutGroup::Fields(FieldVisitor& v) {
    v.field("paddingLeft", padding.left);
    v.field("paddingRight", padding.right);
    v.field("paddingTop", padding.top);
    v.field("paddingBottom", padding.bottom);
    v.field("spacing", spacing);
    v.field("childAlignment", childAlignment);
    v.field("childControlWidth", childControlWidth);
    v.field("childControlHeight", childControlHeight);
    v.field("childForceExpandWidth", childForceExpandWidth);
    v.field("childForceExpandHeight", childForceExpandHeight);
}

}  // namespace engine
