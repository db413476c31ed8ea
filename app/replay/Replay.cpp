/*
 * Stores a recorded run as lines of JSON and reads it back. SaveReplay writes the header and then
 * one line per frame, turning each input event into an array through EventWriter. LoadReplay goes
 * the other way with ReadEvent and the small typed readers, which throw on bad data; a single
 * catch there turns the exception into an error with path and line number. Writer and reader must
 * keep the same words, element order and key names.
 */
#include "app/replay/Replay.h"

#include <charconv>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

namespace app {

namespace {

using nlohmann::json;

const char* PhaseName(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began: return "began";
        case engine::TouchPhase::Moved: return "moved";
        case engine::TouchPhase::Stationary: return "stationary";
        case engine::TouchPhase::Ended: return "ended";
        case engine::TouchPhase::Canceled: return "canceled";
    }
    return "began";
}

// Searches by way of PhaseName, so both directions share one set of words. A new phase has to be
// added to the switch above and to this list, or files that contain it will not load.
std::optional<engine::TouchPhase> PhaseFromName(std::string_view name) {
    for (auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Moved, engine::TouchPhase::Stationary,
                       engine::TouchPhase::Ended, engine::TouchPhase::Canceled})
        if (name == PhaseName(phase)) return phase;
    return std::nullopt;
}

// One overload per alternative of InputEvent, so std::visit does not compile when a new
// alternative has none. The first element is the word ReadEvent uses to choose the type.
struct EventWriter {
    json operator()(const AxisWrite& w) const { return json::array({"axis", w.name, w.value}); }
    json operator()(const ButtonWrite& w) const { return json::array({"button", w.name, w.held}); }
    json operator()(const KeyWrite& w) const { return json::array({"key", engine::KeyCodeName(w.key), w.held}); }
    json operator()(const TapAt& w) const { return json::array({"tap", w.point.x, w.point.y}); }
    json operator()(const TouchesWrite& w) const {
        // Made an array explicitly: a default json is null, and lifting the last finger would then
        // write null, which ReadEvent refuses, and not [].
        json list = json::array();
        for (const engine::Touch& t : w.touches)
            list.push_back(json::array(
                {t.fingerId, t.position.x, t.position.y, t.deltaPosition.x, t.deltaPosition.y, PhaseName(t.phase)}));
        return json::array({"touches", list});
    }
};

// Throws a message for the caller to put beside the line number.
float Number(const json& j) {
    // Whole numbers pass too, so a time limit may be spelled 60 or 60.0.
    if (!j.is_number()) throw std::runtime_error("a number was expected, not " + j.dump());
    return j.get<float>();
}
bool Flag(const json& j) {
    // JSON's 0 and 1 are refused; only true and false count.
    if (!j.is_boolean()) throw std::runtime_error("true or false was expected, not " + j.dump());
    return j.get<bool>();
}
std::string Text(const json& j) {
    if (!j.is_string()) throw std::runtime_error("a string was expected, not " + j.dump());
    return j.get<std::string>();
}

InputEvent ReadEvent(const json& j) {
    if (!j.is_array() || j.empty()) throw std::runtime_error("an input write is an array, not " + j.dump());
    const std::string kind = Text(j[0]);
    // Checks the size before elements are indexed. `n` includes the leading word, so need(3) for
    // an axis reports that it takes 2 values.
    auto need = [&](std::size_t n) {
        if (j.size() != n) throw std::runtime_error("\"" + kind + "\" takes " + std::to_string(n - 1) + " values");
    };
    if (kind == "axis") {
        need(3);
        return AxisWrite{Text(j[1]), Number(j[2])};
    }
    if (kind == "button") {
        need(3);
        return ButtonWrite{Text(j[1]), Flag(j[2])};
    }
    if (kind == "key") {
        need(3);
        auto key = engine::KeyCodeFromName(Text(j[1]));
        if (!key) throw std::runtime_error("unknown key " + j[1].dump());
        return KeyWrite{*key, Flag(j[2])};
    }
    if (kind == "tap") {
        need(3);
        return TapAt{engine::Vector2(Number(j[1]), Number(j[2]))};
    }
    if (kind == "touches") {
        need(2);
        if (!j[1].is_array()) throw std::runtime_error("touches are a list");
        TouchesWrite w;
        for (const json& t : j[1]) {
            // The size is tested before t[0] to t[5] are read, because indexing a const array past
            // its end is undefined.
            if (!t.is_array() || t.size() != 6 || !t[0].is_number_integer())
                throw std::runtime_error("a touch is [finger,x,y,dx,dy,phase], not " + t.dump());
            auto phase = PhaseFromName(Text(t[5]));
            if (!phase) throw std::runtime_error("unknown touch phase " + t[5].dump());
            w.touches.push_back(engine::Touch{t[0].get<int>(), engine::Vector2(Number(t[1]), Number(t[2])),
                                              engine::Vector2(Number(t[3]), Number(t[4])), *phase});
        }
        return w;
    }
    throw std::runtime_error("unknown input write \"" + kind + "\"");
}

// Each value is stored with its type word so that loading picks the same alternative again. The
// words have to be the ones ReadStoreValue tests. An empty store gives {}, which the loader
// accepts.
json StoreJson(const std::map<std::string, engine::StoreValue, std::less<>>& store) {
    json out = json::object();
    // Named pair members, not structured bindings: clang 14 cannot capture bindings in a lambda.
    for (const auto& entry : store) {
        const char* type = engine::StoreTypeName(engine::TypeOf(entry.second));
        std::visit([&](const auto& v) { out[entry.first] = json::array({type, v}); }, entry.second);
    }
    return out;
}

engine::StoreValue ReadStoreValue(const json& j) {
    if (!j.is_array() || j.size() != 2) throw std::runtime_error("a stored value is [type,value], not " + j.dump());
    const std::string type = Text(j[0]);
    // An "int" with a fraction, such as ["int",1.5], matches no branch and ends in the throw
    // below.
    if (type == "int" && j[1].is_number_integer()) return j[1].get<int32_t>();
    if (type == "float") return Number(j[1]);
    if (type == "string") return Text(j[1]);
    throw std::runtime_error("a stored value is an int, float or string, not " + j.dump());
}

std::string HashText(uint64_t hash) {
    // Sixteen digits and the terminating zero. Padding keeps the length fixed: 255 becomes
    // "00000000000000ff", and ReadHash insists on that length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

uint64_t ReadHash(const json& j) {
    const std::string text = Text(j);
    uint64_t hash = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), hash, 16);
    // Three tests work together: `ec` catches text that does not start with a hex digit, `end`
    // catches stray characters after the digits, and the size catches a shortened hash.
    if (ec != std::errc() || end != text.data() + text.size() || text.size() != 16)
        throw std::runtime_error("a hash is 16 hex digits, not " + j.dump());
    return hash;
}

}  // namespace

// Replaces an existing file. The folder must already exist, since opening a stream does not create
// it.
std::optional<std::string> SaveReplay(const Replay& replay, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) return "cannot write " + path.string();
    json header = {{"zedline_replay", Replay::kVersion},
                   {"seed", replay.seed},
                   {"level", AutoplayLevelName(replay.level)},
                   {"zone", replay.zone},
                   {"timeLimit", replay.timeLimit},
                   {"levelStartFrame", replay.levelStartFrame},
                   {"store", StoreJson(replay.store)}};
    // Left out when 0, which is also what Replay holds by default when the loader finds no such
    // key.
    if (replay.horde > 0) header["horde"] = replay.horde;
    out << header.dump() << '\n';
    std::optional<float> lastDt;
    for (const ReplayFrame& frame : replay.frames) {
        json line = json::object();
        // An empty optional differs from every value, so the first frame gets its "dt". With times
        // 1/60, 1/60 and 1/30, the first and third lines carry one and the second does not.
        if (lastDt != frame.dt) line["dt"] = frame.dt;
        lastDt = frame.dt;
        if (!frame.input.empty()) {
            json writes = json::array();
            for (const InputEvent& e : frame.input) writes.push_back(std::visit(EventWriter{}, e));
            line["in"] = writes;
        }
        line["h"] = HashText(frame.hash);
        out << line.dump() << '\n';
    }
    // Writes are buffered, so a full disk may show only once the buffer is flushed; the stream is
    // tested after that.
    out.flush();
    if (!out) return "cannot write " + path.string();
    return std::nullopt;
}

engine::Result<Replay> LoadReplay(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return engine::Result<Replay>::Error("cannot read " + path.string());
    Replay replay;
    std::string line;
    int number = 0;
    // Lives outside the loop because a frame line without "dt" takes the value of the last line
    // that had one.
    std::optional<float> dt;
    try {
        while (std::getline(in, line)) {
            ++number;
            // Throws on malformed text, and a blank line counts as malformed, so none may stand
            // between frames.
            json j = json::parse(line);
            if (!j.is_object()) throw std::runtime_error("a line is a JSON object");
            if (number == 1) {
                if (!j.contains("zedline_replay") || j["zedline_replay"] != Replay::kVersion)
                    throw std::runtime_error("not a version " + std::to_string(Replay::kVersion) + " replay");
                // The null default makes a missing key fail the same type test as a wrong value.
                // The parser marks only non-negative integers as unsigned, so -1 is refused as
                // well.
                if (!j.value("seed", json()).is_number_unsigned()) throw std::runtime_error("no seed");
                replay.seed = j["seed"].get<uint64_t>();
                auto level = AutoplayLevelFromName(Text(j.value("level", json())));
                if (!level) throw std::runtime_error("unknown level " + j.value("level", json()).dump());
                replay.level = *level;
                if (!j.value("zone", json()).is_number_integer()) throw std::runtime_error("no zone");
                replay.zone = j["zone"].get<int>();
                replay.timeLimit = Number(j.value("timeLimit", json()));
                if (j.contains("horde")) {
                    if (!j["horde"].is_number_unsigned()) throw std::runtime_error("the horde is a count");
                    replay.horde = j["horde"].get<int>();
                }
                if (!j.value("levelStartFrame", json()).is_number_unsigned())
                    throw std::runtime_error("no levelStartFrame");
                replay.levelStartFrame = j["levelStartFrame"].get<long>();
                // Kept in a named variable because items() refers to the object it is called on; a
                // temporary would be gone while the loop still runs.
                const json store = j.value("store", json::object());
                if (!store.is_object()) throw std::runtime_error("the store is an object");
                for (const auto& [key, value] : store.items()) replay.store[key] = ReadStoreValue(value);
                continue;
            }
            ReplayFrame frame;
            if (j.contains("dt")) dt = Number(j["dt"]);
            // Can only fire before a "dt" has been read, as the optional is not cleared again.
            if (!dt) throw std::runtime_error("the first frame has no \"dt\"");
            frame.dt = *dt;
            if (j.contains("in")) {
                if (!j["in"].is_array()) throw std::runtime_error("\"in\" is a list");
                for (const json& e : j["in"]) frame.input.push_back(ReadEvent(e));
            }
            // A missing "h" arrives as null and is rejected by Text, so each loaded frame has a
            // hash.
            frame.hash = ReadHash(j.value("h", json()));
            replay.frames.push_back(std::move(frame));
        }
    } catch (const std::exception& e) {
        // `number` is the line being handled when the exception came, which gives messages such as
        // "run.jsonl:3: unknown key ...". Frames read so far are discarded.
        return engine::Result<Replay>::Error(path.string() + ":" + std::to_string(number) + ": " + e.what());
    }
    // With no lines the loop body never runs and nothing throws, so this case needs its own test.
    // A file with just a header loads as a replay with no frames.
    if (number == 0) return engine::Result<Replay>::Error(path.string() + ": empty file");
    return replay;
}

}  // namespace app
