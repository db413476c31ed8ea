// wait: advances frames until a condition holds, at most `max_frames` of them.
#include <functional>
#include <string>

#include "app/automation/AutomationServer.h"
#include "app/automation/FieldAccess.h"
#include "app/automation/RequestError.h"
#include "app/automation/RequestParams.h"
#include "app/automation/ValuesEqual.h"
#include "engine/core/World.h"

namespace app {

namespace {
constexpr int64_t kMaxWaitFrames = 1'000'000;
// Fills `why` with what is still missing when it returns false.
using Condition = std::function<bool(std::string& why)>;
}  // namespace

Json AutomationServer::wait(const RequestParams& p) {
    std::string until = p.requireString("until");
    // A limit of 0 still tests the condition once, without advancing a frame.
    const int64_t maxFrames = p.optionalInt("max_frames", 0, kMaxWaitFrames).value_or(kDefaultMaxFrames);
    const float dt = frameTime(p);

    // A name or path that matches nothing yet is absent, not an error: it may appear later.
    // An id that was handed out and is gone is absent for "gone" and an error for "exists".
    auto objectNow = [this](const Json& selector, bool staleIsAbsent, std::string& why) -> engine::GameObject* {
        // Resolved again on each check, because the object behind a name can change between
        // frames.
        try {
            engine::GameObject& o = resolveObject(selector);
            if (o.activeInHierarchy()) return &o;
            why = "'" + o.name() + "' is inactive";
        } catch (const RequestError& e) {
            // Other errors, such as a NotFound for a selector that is no string, leave the wait at
            // once instead of using up its frames.
            bool absent = (e.type() == ErrorType::NotFound && selector.is_string()) ||
                          (e.type() == ErrorType::StaleObject && staleIsAbsent);
            if (!absent) throw;
            why = e.what();
        }
        return nullptr;
    };

    Condition condition;
    if (until == "exists" || until == "gone") {
        const Json& selector = p.require("object");
        const bool wantGone = until == "gone";
        // An inactive object counts as absent, so deactivating it satisfies "gone" just as
        // destroying it does. The selector is captured as a copy.
        condition = [=](std::string& why) {
            bool present = objectNow(selector, wantGone, why) != nullptr;
            if (present && wantGone) why = "the object is still there";
            return present != wantGone;
        };
    } else if (until == "field") {
        const Json& selector = p.require("object");
        std::string component = p.requireString("component");
        std::string field = p.requireString("field");
        const Json* equals = p.find("equals");
        if (!equals) throw RequestError(ErrorType::BadParams, "parameter 'equals' is required");
        // Only the pointer `equals` is captured, so the JSON it points to must outlive the
        // condition.
        condition = [=, this](std::string& why) {
            engine::GameObject* o = objectNow(selector, false, why);
            if (!o) return false;
            engine::Value current = ResolveField(*o, component, field).get();
            // The expected value is decoded on each check with the current one as hint: [1, 0, 0,
            // 1] becomes a Color only if the field holds a Color now.
            if (ValuesEqual(current, codec_.fromJson(*equals, &current))) return true;
            // The replace handler keeps a string with invalid UTF-8 from making dump throw while
            // the message is built.
            why = field + " is " + codec_.toJson(current).dump(-1, ' ', false, Json::error_handler_t::replace);
            return false;
        };
    } else if (until == "scene") {
        const engine::SceneInfo* info = &resolveScene(p.require("scene"));
        const int index = info->index;
        condition = [this, index](std::string& why) {
            // The index alone is not enough: a load still under way keeps the condition unmet.
            if (world_.activeScene() == index && !world_.loadingScene()) return true;
            why = "the scene is " + std::to_string(world_.activeScene()) + (world_.loadingScene() ? " (loading)" : "");
            return false;
        };
    } else {
        throw RequestError(ErrorType::BadParams,
                           "parameter 'until' must be \"exists\", \"gone\", \"field\" or \"scene\"");
    }

    std::string why;
    int64_t frames = 0;
    for (;; ++frames) {
        // Testing before advancing lets a condition that already holds return 0 frames. With a
        // limit of 3 the test runs up to four times, after 0, 1, 2 and 3 frames.
        if (condition(why)) return Json{{"frames", frames}};
        // A quit request ends in the same Timeout error, with the smaller frame count reached so
        // far.
        if (frames == maxFrames || world_.quitRequested()) break;
        advanceFrame(dt);
    }
    throw RequestError(ErrorType::Timeout,
                       "'" + until + "' not met after " + std::to_string(frames) + " frames: " + why);
}

}  // namespace app
