#pragma once
// The automation protocol (version 1) over one world: one JSON request line in, one JSON reply
// line out. The commands, parameters, values and error types are those of docs/AUTOMATION.md; the
// README's "Automation" section shows a request and reply for each.
//
// Clocks: in headless mode `step` and `wait` advance the world with World::Step and a fixed
// frame time (default 1/60 s, parameter `dt`), so a script replays bit for bit for a given seed.
// In window mode `step` is refused (bad_params) and `wait` runs AutomationHost::runFrame once
// per frame it waits.
//
// Game code that set, call and tap run between frames is under a frame's rules
// (World::FrameRulesScope): a scene load it requests happens at the end of the next frame.
//
// Threading: call everything from the thread that owns the world, between frames.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/automation/AutomationHost.h"
#include "app/automation/AutomationJson.h"
#include "app/automation/ObjectRegistry.h"
#include "app/automation/RequestError.h"
#include "app/automation/TapResult.h"
#include "app/automation/TouchState.h"
#include "app/automation/ValueCodec.h"

namespace engine {
class GameObject;
class World;
struct SceneInfo;
}  // namespace engine

namespace app {

class RequestParams;

class AutomationServer {
public:
    /// Taps a UI object the way a finger on its screen rectangle would. Until the UI system is
    /// connected through setTapHandler, `tap` replies not_tappable.
    using TapHandler = std::function<TapResult(engine::GameObject&)>;

    AutomationServer(engine::World& world, AutomationHost& host);

    /// Serves one request line (a trailing '\r' is ignored) and returns its reply line, without
    /// the newline. Never throws; every line, however malformed, gets exactly one reply.
    std::string handleLine(std::string_view line);
    /// The same on an already parsed request.
    Json handle(const Json& request);

    /// An error reply line for a request that never reached the server (a line too long to
    /// read, for example); its id is null.
    static std::string errorLine(ErrorType type, std::string_view message);

    void setTapHandler(TapHandler handler) { tapHandler_ = std::move(handler); }
    /// Window mode: call after each frame the front end runs between requests (not from
    /// AutomationHost::runFrame, which the server follows itself), so scripted touches age as
    /// a touch screen's do.
    void frameEnded();
    /// True once `quit` was served (AutomationHost::quit has been called): serve no more lines.
    bool quitRequested() const { return quitRequested_; }

    /// Frames `wait` waits when the request gives no `max_frames`.
    static constexpr int kDefaultMaxFrames = 600;

private:
    using Command = Json (AutomationServer::*)(const RequestParams&);
    /// The handler of a command name, nullptr when there is none.
    static Command commandFor(std::string_view cmd);

    // General: AutomationServer.cpp
    Json hello(const RequestParams& p);
    Json step(const RequestParams& p);
    Json scene(const RequestParams& p);
    Json load(const RequestParams& p);
    Json timescale(const RequestParams& p);
    Json log(const RequestParams& p);
    Json ads(const RequestParams& p);
    Json clock(const RequestParams& p);
    Json screenshot(const RequestParams& p);
    Json quit(const RequestParams& p);
    // Objects: ObjectCommands.cpp
    Json find(const RequestParams& p);
    Json get(const RequestParams& p);
    Json set(const RequestParams& p);
    Json call(const RequestParams& p);
    Json tap(const RequestParams& p);
    // Input: InputCommands.cpp
    Json input(const RequestParams& p);
    Json releaseAll(const RequestParams& p);
    // Key store: StoreCommands.cpp
    Json storeGet(const RequestParams& p);
    Json storeSet(const RequestParams& p);
    Json storeDelete(const RequestParams& p);
    // Waiting: WaitCommand.cpp
    Json wait(const RequestParams& p);

    /// The object a selector names: an id (number or {"object": id}), a "/path" or a bare name.
    /// Throws not_found, stale_object or bad_params.
    engine::GameObject& resolveObject(const Json& selector);
    /// The scene a build index or name names. Throws not_found or bad_params.
    const engine::SceneInfo& resolveScene(const Json& which) const;
    Json describeObject(engine::GameObject& object);
    Json sceneJson();
    /// One frame of the world: a fixed `dt` step when headless, else a host frame.
    void advanceFrame(float dt);
    float frameTime(const RequestParams& p) const;

    engine::World& world_;
    AutomationHost& host_;
    ObjectRegistry registry_;
    ValueCodec codec_;
    TouchState touches_;
    TapHandler tapHandler_;
    bool quitRequested_ = false;
};

}  // namespace app
