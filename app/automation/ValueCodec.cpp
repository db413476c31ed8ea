/*
 * Translates between engine values and JSON. toJson picks the JSON form from the type held;
 * fromJson has less to go on, since several engine types share the form of a number array, and
 * settles that with an optional hint, usually the value being replaced. Object references pass
 * through the registry in both directions, so ids written in a reply can be read back later. Lists
 * recurse in both directions, with a depth limit on the reading side.
 */
#include "app/automation/ValueCodec.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "app/automation/RequestError.h"
#include "app/automation/RequestParams.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

namespace app {

namespace {
// The outermost value has depth 0, so depth 32 is still accepted and 33 is refused. This bounds
// the recursion that a request can cause.
constexpr int kMaxDepth = 32;

float toFloatOrThrow(const Json& number) {
    double d = number.get<double>();
    // Checked while still a double, because converting a double beyond float's range is undefined
    // behavior.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        throw RequestError(ErrorType::BadParams, "number " + number.dump() + " is out of range");
    return static_cast<float>(d);
}

// True for an empty array as well; the caller checks the size first.
bool allNumbers(const Json& array) {
    for (const Json& item : array)
        if (!item.is_number()) return false;
    return true;
}
}  // namespace

Json FloatToJson(float value) {
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(value)) return nullptr;
    // Goes through text so that the double is the one nearest to the digits Format::Float prints.
    // Widening the float directly would show its binary error, as 0.1f widens to
    // 0.10000000149011612.
    std::string text = engine::Format::Float(value);
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
}

Json ValueCodec::toJson(const engine::Value& value) {
    return std::visit(
        [&](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
            else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, float>) return FloatToJson(v);
            else if constexpr (std::is_same_v<T, engine::Vector2>)
                return Json::array({FloatToJson(v.x), FloatToJson(v.y)});
            else if constexpr (std::is_same_v<T, engine::Vector3>)
                return Json::array({FloatToJson(v.x), FloatToJson(v.y), FloatToJson(v.z)});
            else if constexpr (std::is_same_v<T, engine::Quaternion>)
                return Json::array({FloatToJson(v.x), FloatToJson(v.y), FloatToJson(v.z), FloatToJson(v.w)});
            else if constexpr (std::is_same_v<T, engine::Color>)
                return Json::array({FloatToJson(v.r), FloatToJson(v.g), FloatToJson(v.b), FloatToJson(v.a)});
            else if constexpr (std::is_same_v<T, engine::Handle<engine::GameObject>>) {
                engine::GameObject* object = v.get();
                // An object that is marked destroyed but still reachable reads as null, in line
                // with the registry calling it gone.
                if (!object || object->isDestroyed()) return nullptr;
                return Json{{"object", registry_.remember(*object)}};
            } else {
                Json out = Json::array();
                for (const auto& item : v) out.push_back(toJson(item));
                return out;
            }
        },
        value.data);
}

engine::Value ValueCodec::fromJson(const Json& json, const engine::Value* hint) { return fromJsonAt(json, hint, 0); }

engine::Value ValueCodec::fromJsonAt(const Json& json, const engine::Value* hint, int depth) {
    if (depth > kMaxDepth) throw RequestError(ErrorType::BadParams, "value is nested too deeply");
    const bool hintIsObject = hint && hint->is<engine::Handle<engine::GameObject>>();
    switch (json.type()) {
        case Json::value_t::null:
            // Null takes the field's type when the hint is an object handle, so the field receives
            // an empty handle instead of a value without a type.
            return hintIsObject ? engine::Value(engine::Handle<engine::GameObject>()) : engine::Value();
        case Json::value_t::boolean: return json.get<bool>();
        case Json::value_t::string: return json.get<std::string>();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: {
            auto whole = WholeNumber(json);
            // Whole numbers outside int's range fall back to float: 3000000000 becomes a float and
            // may lose precision, while 7 stays an int.
            if (whole && *whole >= std::numeric_limits<int>::min() && *whole <= std::numeric_limits<int>::max())
                return static_cast<int>(*whole);
            return toFloatOrThrow(json);
        }
        // A number written with a fraction stays a float even when integral, so 3.0 does not
        // become an int.
        case Json::value_t::number_float: return toFloatOrThrow(json);
        case Json::value_t::object: {
            auto it = json.find("object");
            if (it == json.end() || json.size() != 1)
                throw RequestError(ErrorType::BadParams, "a value object must be {\"object\": id}");
            // An explicit null reference gives an empty handle even without a hint.
            if (it->is_null()) return engine::Handle<engine::GameObject>();
            auto id = ObjectId(*it);
            if (!id) throw RequestError(ErrorType::BadParams, "an object id must be a whole number");
            engine::GameObject* object = nullptr;
            auto found = registry_.lookup(*id, object);
            // Only Unknown is an error. For a gone object lookup() leaves the pointer null, so the
            // result is an empty handle.
            if (found == ObjectRegistry::Lookup::Unknown)
                throw RequestError(ErrorType::NotFound, "no object has id " + std::to_string(*id));
            return engine::Handle<engine::GameObject>(object);
        }
        case Json::value_t::array: {
            const bool hintIsList = hint && hint->is<engine::ValueList>();
            // Two to four plain numbers are read as a vector type unless the hint is a list. So
            // [1, 2] becomes a Vector2, but stays a list of two ints for a list field; [1] and
            // five numbers are lists in any case.
            if (!hintIsList && json.size() >= 2 && json.size() <= 4 && allNumbers(json)) {
                float c[4] = {0, 0, 0, 0};
                for (std::size_t i = 0; i < json.size(); ++i) c[i] = toFloatOrThrow(json[i]);
                if (json.size() == 2) return engine::Vector2(c[0], c[1]);
                if (json.size() == 3) return engine::Vector3(c[0], c[1], c[2]);
                // Color and Quaternion both have four numbers, so only the hint can tell them
                // apart; without one the result is a Quaternion.
                if (hint && hint->is<engine::Color>()) return engine::Color(c[0], c[1], c[2], c[3]);
                return engine::Quaternion(c[0], c[1], c[2], c[3]);
            }
            const engine::Value* itemHint = nullptr;
            // The first current element stands in for the type of all new ones, so a list of
            // colors stays a list of colors. An empty list offers no hint, and four-number items
            // then become Quaternions.
            if (hintIsList && !hint->as<engine::ValueList>()->empty())
                itemHint = &hint->as<engine::ValueList>()->front();
            engine::ValueList list;
            list.reserve(json.size());
            for (const Json& item : json) list.push_back(fromJsonAt(item, itemHint, depth + 1));
            return list;
        }
        default: throw RequestError(ErrorType::BadParams, "unsupported value " + json.dump());
    }
}

}  // namespace app
