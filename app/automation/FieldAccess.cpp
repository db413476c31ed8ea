/*
 * Follows a dotted path from an object to the field its last segment names. ResolveField looks up
 * the first segment on the named component or built-in view; for each further one it reads the
 * field reached so far as an object reference and searches that object. The lookups return none
 * for a missing name, and their callers choose the error. Resolving sets no field, but it does run
 * the getters of the segments before the last.
 */
#include "app/automation/FieldAccess.h"

#include <optional>
#include <string>
#include <vector>

#include "app/automation/BuiltinFields.h"
#include "app/automation/RequestError.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace app {

namespace {
using engine::Component;
using engine::FieldRef;
using engine::GameObject;

// Finds one field by name in a component's inspection table.
class FieldFinder final : public engine::FieldVisitor {
public:
    explicit FieldFinder(std::string_view name) : name_(name) {}
    void visitField(std::string_view name, const FieldRef& ref) override {
        // The first field of that name wins. The visitor has no way to stop the walk, so later
        // fields still arrive here and are ignored.
        if (!found && name == name_) found.emplace(ref);
    }
    std::optional<FieldRef> found;

private:
    // A view, not a copy: the text must outlive the finder, which holds in componentField, where
    // the finder is a local.
    std::string_view name_;
};

std::optional<FieldAccess> componentField(Component& c, std::string_view name) {
    FieldFinder finder(name);
    c.Fields(finder);
    if (!finder.found) return std::nullopt;
    // Copy from a const reference: FieldRef's converting constructor would wrap a non-const one.
    const FieldRef& ref = *finder.found;
    // Each lambda keeps its own copy of the reference because the finder ends with this call. The
    // component's storage behind it is not copied.
    return FieldAccess{[ref] { return ref.get(); }, [ref](const engine::Value& v) { return ref.set(v); }, ref.range()};
}

// For "a.b" the first round takes "a" and moves start to 2; the second finds no dot, takes "b" and
// returns. "a.", ".b" and an empty path each produce an empty segment and throw, so a returned
// list has at least one entry. The segments are views into `path`.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = path.find('.', start);
        std::string_view segment = path.substr(start,
                                               dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (segment.empty())
            throw RequestError(ErrorType::BadParams, "field path '" + std::string(path) + "' has an empty segment");
        segments.push_back(segment);
        if (dot == std::string_view::npos) return segments;
        start = dot + 1;
    }
}

// The object a reference field points at, for the next segment of a dotted path.
GameObject& followReference(const engine::Value& value, std::string_view segment) {
    auto handle = value.as<engine::Handle<GameObject>>();
    if (!handle)
        throw RequestError(ErrorType::WrongType, "field '" + std::string(segment) + "' holds a " + value.typeName() +
                                                     ", not an object reference");
    GameObject* target = handle->get();
    // Tested before the null check, so a reference whose object is gone is reported as StaleObject
    // and not as one that refers to nothing.
    if (handle->stale() || (target && target->isDestroyed()))
        throw RequestError(ErrorType::StaleObject,
                           "field '" + std::string(segment) + "' refers to an object that is gone");
    if (!target) throw RequestError(ErrorType::NotFound, "field '" + std::string(segment) + "' refers to no object");
    return *target;
}

// The first component of `object` with a field `name`, else a built-in field.
FieldAccess anyField(GameObject& object, std::string_view name) {
    for (const auto& c : object.components()) {
        if (c->isDestroyed()) continue;
        if (auto f = componentField(*c, name)) return *f;
    }
    // Built-in fields come last, so a component field called "name" hides the object's own name on
    // this route.
    if (auto f = BuiltinField(object, "", name)) return *f;
    throw RequestError(ErrorType::NoField,
                       "no component of '" + object.name() + "' has a field '" + std::string(name) + "'");
}
}  // namespace

FieldAccess ResolveField(GameObject& object, std::string_view componentType, std::string_view fieldPath) {
    std::vector<std::string_view> segments = splitPath(fieldPath);
    std::optional<FieldAccess> access;
    // A real component takes precedence over a built-in view of the same name. If it lacks the
    // field the result is NoField; the view is not tried as a second choice.
    if (Component* c = object.GetComponentByTypeName(componentType)) {
        access = componentField(*c, segments.front());
    } else if (IsBuiltinView(componentType)) {
        access = BuiltinField(object, componentType, segments.front());
    } else {
        throw RequestError(ErrorType::NoComponent,
                           "'" + object.name() + "' has no component '" + std::string(componentType) + "'");
    }
    if (!access)
        throw RequestError(ErrorType::NoField,
                           std::string(componentType) + " has no field '" + std::string(segments.front()) + "'");
    // For "zombieCount.text" the single round reads zombieCount, follows it to its object and
    // replaces `access` with that object's "text". The previous segment is passed along for the
    // error messages.
    for (std::size_t i = 1; i < segments.size(); ++i) {
        GameObject& next = followReference(access->get(), segments[i - 1]);
        access = anyField(next, segments[i]);
    }
    return *access;
}

}  // namespace app
