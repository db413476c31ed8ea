/*
 * Turns one request line into one reply line. handleLine parses the text; handle checks `id` and
 * `cmd`, finds the command in a table of member functions and wraps what it returns in a success
 * reply. Commands report failure by throwing: handle keeps the type of a RequestError and reports
 * other standard exceptions as Failed, so command code builds no error replies. The general
 * commands read their parameters through RequestParams and act on the world or the host. Time
 * moves through advanceFrame, which ages scripted touches after the frame it ran.
 */
#include "app/automation/AutomationServer.h"

#include <cmath>
#include <utility>

#include "app/automation/RequestError.h"
#include "app/automation/RequestParams.h"
#include "engine/core/World.h"
#include "engine/services/WallClock.h"

namespace app {

namespace {
// Bounds one `step`, whether the count is given as frames or worked out from seconds. At the
// default 1/60 s it allows about 16,667 seconds of game time.
constexpr int64_t kMaxStepFrames = 1'000'000;

// Takes the id by value: nullptr becomes a JSON null for requests whose id is unknown, and an id
// that still belongs to the request is copied before it is moved into the reply.
Json errorReply(Json id, ErrorType type, const std::string& message) {
    return Json{
        {"id", std::move(id)}, {"ok", false}, {"error", Json{{"type", ErrorTypeName(type)}, {"message", message}}}};
}

const char* levelName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Info: return "info";
        case engine::LogLevel::Warning: return "warning";
        case engine::LogLevel::Error: return "error";
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new level. A value outside the three cases ends up here.
    return "info";
}
}  // namespace

AutomationServer::AutomationServer(engine::World& world, AutomationHost& host)
    : world_(world), host_(host), registry_(world), codec_(registry_) {}

// Compares whole names, case included, so "Step" finds nothing. A new command needs a row in this
// table besides its member function, or handle answers it with UnknownCommand.
AutomationServer::Command AutomationServer::commandFor(std::string_view cmd) {
    static const std::pair<std::string_view, Command> table[] = {
        {"hello", &AutomationServer::hello},
        {"step", &AutomationServer::step},
        {"find", &AutomationServer::find},
        {"get", &AutomationServer::get},
        {"set", &AutomationServer::set},
        {"call", &AutomationServer::call},
        {"tap", &AutomationServer::tap},
        {"input", &AutomationServer::input},
        {"release_all", &AutomationServer::releaseAll},
        {"store.get", &AutomationServer::storeGet},
        {"store.set", &AutomationServer::storeSet},
        {"store.delete", &AutomationServer::storeDelete},
        {"scene", &AutomationServer::scene},
        {"load", &AutomationServer::load},
        {"timescale", &AutomationServer::timescale},
        {"log", &AutomationServer::log},
        {"wait", &AutomationServer::wait},
        {"ads", &AutomationServer::ads},
        {"clock", &AutomationServer::clock},
        {"screenshot", &AutomationServer::screenshot},
        {"quit", &AutomationServer::quit},
    };
    for (const auto& [name, command] : table)
        if (name == cmd) return command;
    return nullptr;
}

namespace {
// Strings from the game may not be valid UTF-8; replace rather than fail the reply.
std::string toLine(const Json& reply) { return reply.dump(-1, ' ', false, Json::error_handler_t::replace); }
}  // namespace

std::string AutomationServer::errorLine(ErrorType type, std::string_view message) {
    return toLine(errorReply(nullptr, type, std::string(message)));
}

std::string AutomationServer::handleLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    Json reply;
    try {
        // With exceptions off, malformed text gives a discarded value instead of a throw, so
        // broken syntax and a valid non-object such as `[1]` get the same parse error with a null
        // id.
        Json request = Json::parse(line.begin(), line.end(), nullptr, /*allow_exceptions=*/false);
        if (request.is_discarded() || !request.is_object())
            reply = errorReply(nullptr, ErrorType::Parse, "a request is one JSON object on one line");
        else reply = handle(request);
    } catch (const std::exception& e) {
        // Takes what escapes handle's own try block. The request is out of scope by now, so the
        // reply has a null id.
        reply = errorReply(nullptr, ErrorType::Failed, e.what());
    }
    return toLine(reply);
}

Json AutomationServer::handle(const Json& request) {
    // Repeats handleLine's check for callers that pass in a request they parsed themselves.
    if (!request.is_object()) return errorReply(nullptr, ErrorType::Parse, "a request is one JSON object");
    auto idIt = request.find("id");
    // The id is settled before `cmd` is looked at, so the errors after this point can echo it. A
    // missing id, or one such as null or true, is answered with a null id.
    if (idIt == request.end() || !(idIt->is_number() || idIt->is_string()))
        return errorReply(nullptr, ErrorType::BadParams, "parameter 'id' must be a number or a string");
    const Json& id = *idIt;
    auto cmdIt = request.find("cmd");
    if (cmdIt == request.end() || !cmdIt->is_string())
        return errorReply(id, ErrorType::BadParams, "parameter 'cmd' must be a string");
    const std::string& cmd = cmdIt->get_ref<const std::string&>();
    Command command = commandFor(cmd);
    if (!command) return errorReply(id, ErrorType::UnknownCommand, "unknown command '" + cmd + "'");
    try {
        // Built inside the try block, so an exception from reading the parameters still gets a
        // reply with the request's id.
        RequestParams params(request);
        Json result = (this->*command)(params);
        return Json{{"id", id}, {"ok", true}, {"result", std::move(result)}};
    } catch (const RequestError& e) {
        // Keeps the type the command chose, for example NotFound from resolveScene, where the
        // handler below has just Failed to offer.
        return errorReply(id, e.type(), e.what());
    } catch (const std::exception& e) {
        return errorReply(id, ErrorType::Failed, e.what());
    }
}

// ---- general commands ----------------------------------------------------------------------

Json AutomationServer::sceneJson() { return Json{{"index", world_.activeScene()}, {"name", world_.activeSceneName()}}; }

Json AutomationServer::hello(const RequestParams&) {
    return Json{{"version", "1"}, {"scene", sceneJson()}, {"frame", world_.time().frameCount}};
}

float AutomationServer::frameTime(const RequestParams& p) const {
    // The lower bound is above zero because step divides by this value.
    return static_cast<float>(p.optionalNumber("dt", 1e-4, 1.0).value_or(1.0 / 60.0));
}

// `dt` counts in headless mode alone; a host frame takes its own real frame time. Touches are aged
// here for both modes, so a host that also called frameEnded from runFrame would age them twice.
void AutomationServer::advanceFrame(float dt) {
    if (host_.headless()) world_.Step(dt);
    else host_.runFrame();
    frameEnded();
}

void AutomationServer::frameEnded() { touches_.frameDone(world_.input()); }

Json AutomationServer::step(const RequestParams& p) {
    if (!host_.headless())
        throw RequestError(ErrorType::BadParams, "step is refused in window mode: the world runs in real time");
    const float dt = frameTime(p);
    auto frames = p.optionalInt("frames", 0, kMaxStepFrames);
    auto seconds = p.optionalNumber("seconds", 0, 86400);
    // With neither parameter one frame runs. Zero is accepted for both and advances nothing.
    if (frames && seconds) throw RequestError(ErrorType::BadParams, "give either 'frames' or 'seconds', not both");
    int64_t count = frames.value_or(1);
    // The slack of 1e-4 frame absorbs float rounding. For 1 second at `dt` 0.01, the float is
    // slightly below 0.01 and the quotient is about 100.000002; a plain ceil would give 101
    // frames, and with the slack it gives 100.
    if (seconds) {
        // As World::StepSeconds: whole frames until the time has passed.
        double n = std::ceil(*seconds / dt - 1e-4);
        // Compared as a double before the cast. 86400 seconds at a `dt` of 1e-4 would be about 864
        // million frames and is refused here.
        if (n > static_cast<double>(kMaxStepFrames))
            throw RequestError(ErrorType::BadParams,
                               "'seconds' asks for more than " + std::to_string(kMaxStepFrames) + " frames");
        count = n < 0 ? 0 : static_cast<int64_t>(n);
    }
    // The quit request is tested before each frame, so a game that quits ends the run early. The
    // reply therefore tells the frame, time and scene actually reached, not the ones asked for.
    for (int64_t i = 0; i < count && !world_.quitRequested(); ++i) advanceFrame(dt);
    return Json{{"frame", world_.time().frameCount}, {"time", FloatToJson(world_.time().time)}, {"scene", sceneJson()}};
}

Json AutomationServer::scene(const RequestParams&) {
    Json out = sceneJson();
    out["loading"] = world_.loadingScene();
    return out;
}

const engine::SceneInfo& AutomationServer::resolveScene(const Json& which) const {
    const engine::SceneInfo* info = nullptr;
    // The JSON type decides the lookup: "1" in quotes is a scene name, a bare 1 is a build index.
    if (which.is_string()) {
        info = world_.sceneInfo(which.get_ref<const std::string&>());
    } else if (auto index = WholeNumber(which)) {
        // An index outside int's range leaves `info` null and ends as NotFound. Without the test
        // the cast could land on a real scene: 4294967296 would typically narrow to 0.
        if (*index >= INT32_MIN && *index <= INT32_MAX) info = world_.sceneInfo(static_cast<int>(*index));
    } else {
        throw RequestError(ErrorType::BadParams, "parameter 'scene' must be a build index or a scene name");
    }
    if (!info) throw RequestError(ErrorType::NotFound, "no scene " + which.dump() + " in the build");
    return *info;
}

Json AutomationServer::load(const RequestParams& p) {
    const Json& which = p.require("scene");
    // Resolving first keeps two failures apart: an unknown scene is NotFound, a known one that
    // LoadScene rejects is Failed.
    const engine::SceneInfo& info = resolveScene(which);
    if (!world_.LoadScene(info.index))
        throw RequestError(ErrorType::Failed, "scene " + which.dump() + " could not be loaded");
    return Json::object();
}

Json AutomationServer::timescale(const RequestParams& p) {
    // Tests whether the parameter is present, not its number, so 0 is applied too. Without `value`
    // the command just reports the current scale.
    if (auto value = p.optionalNumber("value", 0, 100)) world_.setTimeScale(static_cast<float>(*value));
    return Json{{"value", FloatToJson(world_.time().timeScale)}};
}

Json AutomationServer::log(const RequestParams& p) {
    auto since = p.optionalInt("since", 0, INT64_MAX).value_or(0);
    Json lines = Json::array();
    for (const auto& line : world_.log().since(static_cast<std::size_t>(since)))
        lines.push_back(Json{{"level", levelName(line.level)}, {"text", line.text}});
    return Json{{"lines", std::move(lines)}, {"mark", world_.log().mark()}};
}

Json AutomationServer::ads(const RequestParams& p) {
    AdScript script;
    // An absent parameter stays an empty optional, so the host can tell `"fill": false` from no
    // `fill`. The host is called once the whole script has been read, so a bad parameter further
    // down leaves the ad network untouched.
    script.fill = p.optionalBool("fill");
    script.rewardedFill = p.optionalBool("rewarded_fill");
    if (auto delay = p.optionalNumber("load_delay", 0, 3600)) script.loadDelay = static_cast<float>(*delay);
    script.showFails = p.optionalBool("show_fails");
    script.skip = p.optionalBool("skip");
    if (auto error = host_.scriptAds(script)) throw RequestError(ErrorType::Failed, *error);
    return Json::object();
}

Json AutomationServer::clock(const RequestParams& p) {
    // Refused before the clock is touched, so a request with both changes nothing. With neither,
    // the command just reads the clock.
    if (p.has("set") && p.has("advance")) throw RequestError(ErrorType::BadParams, "give 'set' or 'advance', not both");
    engine::WallClock& clock = world_.system<engine::WallClock>();
    if (auto text = p.optionalString("set")) {
        auto reading = engine::DateTime::ParseIso8601(*text);
        if (!reading)
            throw RequestError(ErrorType::BadParams,
                               "parameter 'set' must be an ISO 8601 date-time with an offset, e.g. "
                               "\"2026-12-25T09:00:00+00:00\"");
        clock.Set(*reading);
    }
    // Counts 366 days to a year, which makes the limit 3,162,240,000 seconds and leaves room for
    // leap days. A negative `advance` moves the clock back.
    constexpr double kHundredYears = 100.0 * 366 * 86'400;
    if (auto seconds = p.optionalNumber("advance", -kHundredYears, kHundredYears)) clock.Advance(*seconds);
    return Json{{"now", clock.Now().ToIso8601()}};
}

Json AutomationServer::screenshot(const RequestParams& p) {
    std::string path = p.requireString("path");
    if (path.empty()) throw RequestError(ErrorType::BadParams, "parameter 'path' must not be empty");
    if (auto error = host_.screenshot(path)) throw RequestError(ErrorType::Failed, *error);
    return Json{{"path", path}};
}

Json AutomationServer::quit(const RequestParams&) {
    // A repeated `quit` gets the same empty result without a second call to the host. The flag
    // also ends AutomationTcpServer's serving loop, which reads it through quitRequested().
    if (!quitRequested_) {
        quitRequested_ = true;
        host_.quit();
    }
    return Json::object();
}

}  // namespace app
