// store.get, store.set, store.delete: the persistent key store, as the game sees it.
#include <limits>
#include <string>

#include "app/automation/AutomationServer.h"
#include "app/automation/RequestError.h"
#include "app/automation/RequestParams.h"
#include "engine/core/World.h"

namespace app {

Json AutomationServer::storeGet(const RequestParams& p) {
    std::string key = p.requireString("key");
    auto value = world_.store().get(key);
    // An unknown key is a normal answer with both fields null, not an error.
    if (!value) return Json{{"type", nullptr}, {"value", nullptr}};
    Json out{{"type", engine::StoreTypeName(engine::TypeOf(*value))}};
    std::visit(
        [&](const auto& v) {
            // Floats use the same conversion as field values, so equal floats look alike in both
            // replies and a non-finite one becomes null.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) out["value"] = FloatToJson(v);
            else out["value"] = v;
        },
        *value);
    return out;
}

// The type is given by the script, not inferred from the JSON, so 5 can be stored as an int or as
// a float.
Json AutomationServer::storeSet(const RequestParams& p) {
    std::string key = p.requireString("key");
    std::string type = p.requireString("type");
    engine::KeyStore& store = world_.store();
    if (type == "int") {
        // The range check precedes the narrowing cast: 2147483648 is refused instead of wrapping
        // around.
        store.setInt(key, static_cast<int32_t>(p.requireInt("value", std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max())));
    } else if (type == "float") {
        // The lower bound is -max because numeric_limits<float>::min() is the smallest positive
        // normal float, not the most negative one.
        double max = std::numeric_limits<float>::max();
        store.setFloat(key, static_cast<float>(p.requireNumber("value", -max, max)));
    } else if (type == "string") {
        store.setString(key, p.requireString("value"));
    } else {
        throw RequestError(ErrorType::BadParams, "parameter 'type' must be \"int\", \"float\" or \"string\"");
    }
    return Json::object();
}

Json AutomationServer::storeDelete(const RequestParams& p) {
    bool all = p.optionalBool("all").value_or(false);
    // The two flags must differ. Giving neither makes both false and giving both makes both true,
    // and either way the request is refused; 'all': false together with a key is accepted.
    if (all == p.has("key")) throw RequestError(ErrorType::BadParams, "give either 'key' or 'all': true");
    if (all) world_.store().deleteAll();
    else world_.store().deleteKey(p.requireString("key"));
    return Json::object();
}

}  // namespace app
