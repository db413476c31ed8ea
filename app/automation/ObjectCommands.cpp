// find, get, set, call, tap: the commands that name objects.
#include <string>
#include <vector>

#include "app/automation/AutomationServer.h"
#include "app/automation/BuiltinFields.h"
#include "app/automation/FieldAccess.h"
#include "app/automation/RequestError.h"
#include "app/automation/RequestParams.h"
#include "engine/core/Component.h"
#include "engine/core/Format.h"
#include "engine/core/World.h"

namespace app {

using engine::Component;
using engine::GameObject;

// Turns a selector into a live object or throws, so callers need no null check. A string with a
// leading '/' is a path and any other string is a name, so "42" looks for an object named 42, not
// for id 42.
GameObject& AutomationServer::resolveObject(const Json& selector) {
    if (selector.is_string()) {
        const std::string& text = selector.get_ref<const std::string&>();
        if (text.empty()) throw RequestError(ErrorType::BadParams, "parameter 'object' must not be empty");
        if (text.front() == '/') {
            if (GameObject* o = world_.FindByPath(text)) return *o;
            throw RequestError(ErrorType::NotFound, "no active object at path '" + text + "'");
        }
        if (GameObject* o = world_.Find(text)) return *o;
        throw RequestError(ErrorType::NotFound, "no active object named '" + text + "'");
    }
    const Json* idJson = &selector;
    // {"object": 7} is the form the codec writes for object values, so a script can pass a reply's
    // value straight back as a selector. With extra keys idJson stays on the whole object, which
    // ObjectId refuses.
    if (selector.is_object() && selector.size() == 1 && selector.contains("object")) idJson = &selector["object"];
    auto id = ObjectId(*idJson);
    if (!id) throw RequestError(ErrorType::BadParams, "parameter 'object' must be an id, a \"/path\" or a name");
    GameObject* object = nullptr;
    // The two failures stay distinct for the script: Gone means the id was known and its object
    // has since been destroyed, Unknown means neither the registry nor the world has it.
    switch (registry_.lookup(*id, object)) {
        case ObjectRegistry::Lookup::Live: return *object;
        case ObjectRegistry::Lookup::Gone:
            throw RequestError(ErrorType::StaleObject, "object " + std::to_string(*id) + " is gone");
        case ObjectRegistry::Lookup::Unknown: break;
    }
    throw RequestError(ErrorType::NotFound, "no object has id " + std::to_string(*id));
}

Json AutomationServer::describeObject(GameObject& object) {
    Json components = Json::array();
    // Destroyed components can still be in the list, so they are left out of the reply here.
    for (const auto& c : object.components())
        if (!c->isDestroyed()) components.push_back(c->typeName());
    // Going through the registry, instead of reading the instance id directly, is what lets a
    // later request with this id get stale_object once the object is gone.
    return Json{{"id", registry_.remember(object)},
                {"name", object.name()},
                {"path", object.path()},
                {"tag", object.tag()},
                {"layer", object.layer()},
                {"active", object.activeInHierarchy()},
                {"position", codec_.toJson(object.transform().position())},
                {"components", std::move(components)}};
}

// The filters combine with AND, and one that is left out matches everything. No match gives an
// empty array, not an error, so a script can poll for an object to appear.
Json AutomationServer::find(const RequestParams& p) {
    auto name = p.optionalString("name");
    auto path = p.optionalString("path");
    auto tag = p.optionalString("tag");
    auto component = p.optionalString("component");
    bool inactive = p.optionalBool("inactive").value_or(false);
    Json objects = Json::array();
    for (const auto& owned : world_.objects()) {
        GameObject& o = *owned;
        // Destroyed objects are skipped even with 'inactive' set; that flag only admits objects
        // that are inactive in the hierarchy.
        if (o.isDestroyed() || (!inactive && !o.activeInHierarchy())) continue;
        if (name && o.name() != *name) continue;
        if (tag && o.tag() != *tag) continue;
        // A name that IsBuiltinView accepts filters nothing out, since the object need not carry a
        // real component of that name.
        if (component && !o.GetComponentByTypeName(*component) && !IsBuiltinView(*component)) continue;
        if (path && o.path() != *path) continue;
        objects.push_back(describeObject(o));
    }
    return Json{{"objects", std::move(objects)}};
}

// Resolves object, then field, then encodes the value; object values in the reply are remembered
// by the codec, so their ids work as selectors afterwards.
Json AutomationServer::get(const RequestParams& p) {
    GameObject& object = resolveObject(p.require("object"));
    FieldAccess access = ResolveField(object, p.requireString("component"), p.requireString("field"));
    return Json{{"value", codec_.toJson(access.get())}};
}

Json AutomationServer::set(const RequestParams& p) {
    GameObject& object = resolveObject(p.require("object"));
    std::string field = p.requireString("field");
    FieldAccess access = ResolveField(object, p.requireString("component"), field);
    // Uses find() instead of require() because null is a legal value here, for example to empty an
    // object reference. Only a missing key is an error.
    const Json* value = p.find("value");
    if (!value) throw RequestError(ErrorType::BadParams, "parameter 'value' is required");
    // The current value serves as the hint for decoding: [1, 0, 0, 1] becomes a Color if the field
    // holds a Color now, and a Quaternion if it holds a Quaternion.
    engine::Value current = access.get();
    engine::Value converted = codec_.fromJson(*value, &current);
    float number = 0;
    // Applies when the field declares a range and the new value reads as a number. It has to come
    // before access.set(), so that a refused value leaves the field untouched.
    if (access.range && converted.toFloat(number) && !access.range->contains(number))
        throw RequestError(ErrorType::BadParams,
                           "field '" + field + "' takes values from " + engine::Format::Double(access.range->min) +
                               " to " + engine::Format::Double(access.range->max) + ", not " + value->dump());
    engine::World::FrameRulesScope rules(world_);  // activating an object runs its hooks
    if (!access.set(converted))
        throw RequestError(ErrorType::WrongType, "field '" + field + "' holds a " + current.typeName() +
                                                     " and cannot take " + converted.typeName() + " " + value->dump());
    return Json::object();
}

// Runs an operation on a named object's component or, without 'object', on the first suitable
// component in the world. The operation's status is then mapped to a reply or to an error type.
Json AutomationServer::call(const RequestParams& p) {
    std::string typeName = p.requireString("component");
    std::string operation = p.requireString("operation");
    Component* target = nullptr;
    if (p.has("object")) {
        GameObject& object = resolveObject(p.require("object"));
        target = object.GetComponentByTypeName(typeName);
        if (!target)
            throw RequestError(ErrorType::NoComponent, "'" + object.name() + "' has no component '" + typeName + "'");
    } else {
        // The class's operations through any live component of it; active objects first.
        for (bool activeOnly : {true, false}) {
            // The first pass looks at active objects, the second at inactive ones too, so an
            // inactive object's component is used only when no active object has one. The
            // assignment inside the condition is intended.
            for (const auto& o : world_.objects()) {
                if (o->isDestroyed() || (activeOnly && !o->activeInHierarchy())) continue;
                if ((target = o->GetComponentByTypeName(typeName))) break;
            }
            // The inner break leaves just the object loop. Without this one, the second pass would
            // start over and overwrite the target already found.
            if (target) break;
        }
        if (!target) throw RequestError(ErrorType::NoComponent, "no live component '" + typeName + "' in the world");
    }
    std::vector<engine::Value> args;
    // A missing 'args' and a null one both mean an empty argument list.
    if (const Json* list = p.find("args"); list && !list->is_null()) {
        if (!list->is_array()) throw RequestError(ErrorType::BadParams, "parameter 'args' must be an array");
        // Arguments are decoded without a hint, so four numbers become a Quaternion, not a Color,
        // and null becomes an empty value instead of an empty object handle.
        for (const Json& arg : *list) args.push_back(codec_.fromJson(arg));
    }
    engine::Value result;
    engine::CallStatus status;
    {
        // The braces end the scope as soon as the operation returns, before its result is encoded
        // or an error is thrown.
        engine::World::FrameRulesScope rules(world_);
        status = target->callOperation(operation, args, &result);
    }
    switch (status) {
        case engine::CallStatus::Ok: return Json{{"value", codec_.toJson(result)}};
        case engine::CallStatus::NotFound:
            throw RequestError(ErrorType::NoOperation, typeName + " has no operation '" + operation + "'");
        case engine::CallStatus::WrongType:
            throw RequestError(ErrorType::WrongType,
                               "an argument of " + typeName + "." + operation + " has the wrong type");
        case engine::CallStatus::WrongCount:
            throw RequestError(ErrorType::BadParams, typeName + "." + operation + " needs more arguments");
    }
    // The switch has no default, so this is reached only by a status that none of its cases names.
    throw RequestError(ErrorType::Failed, "the call did not complete");
}

Json AutomationServer::tap(const RequestParams& p) {
    GameObject& object = resolveObject(p.require("object"));
    // Checked after the object is resolved, so a wrong selector is reported as such even when no
    // handler is connected.
    if (!tapHandler_) throw RequestError(ErrorType::NotTappable, "taps are not connected to the UI in this build");
    TapResult result;
    {
        engine::World::FrameRulesScope rules(world_);
        result = tapHandler_(object);
    }
    // The handler's reason is added only when there is one: with "hidden" the message ends in
    // "cannot be tapped: hidden".
    if (!result.tapped)
        throw RequestError(ErrorType::NotTappable, "'" + object.name() + "' cannot be tapped" +
                                                       (result.reason.empty() ? "" : ": " + result.reason));
    return Json::object();
}

}  // namespace app
