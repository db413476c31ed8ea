/*
 * Reads typed values out of a parsed JSON tree and keeps the first problem as text. Readers made
 * by child and forEach share their parent's error string, so a failure deep inside is seen at the
 * top; an empty string means no failure. The reads look their key up through field, check type and
 * range, and write the output last, so a failed read leaves it as it was. A caller can therefore
 * run a series of reads and test failed() once at the end.
 */
#include "engine/core/JsonReader.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}
}  // namespace

Result<nlohmann::json> LoadJsonFile(const std::filesystem::path& file) {
    // Binary mode leaves line endings untranslated, so the byte offset in a syntax error matches
    // the file on disk.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Result<nlohmann::json>::Error(file.filename().string() + ": cannot be read (" + file.string() + ")");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        return Result<nlohmann::json>::Error(file.filename().string() + ": not valid JSON at byte " +
                                             std::to_string(e.byte));
    }
    return parsed;
}

// Starts a fresh error string; the private constructor takes an existing one, which ties nested
// readers together.
JsonReader::JsonReader(const nlohmann::json& node, std::string source, std::string path)
    : JsonReader(node, std::move(source), std::move(path), std::make_shared<std::string>()) {}

JsonReader::JsonReader(const nlohmann::json& node, std::string source, std::string path,
                       std::shared_ptr<std::string> error)
    : node_(node), source_(std::move(source)), path_(std::move(path)), error_(std::move(error)) {}

// Path "profiles[2]" and key "maxHealth" give "zombies.json: profiles[2].maxHealth". With both
// empty the place reads "(top)", and a key without a path gets no leading dot.
std::string JsonReader::where(std::string_view key) const {
    std::string at = path_;
    if (!key.empty()) at += (at.empty() ? "" : ".") + std::string(key);
    return source_ + ": " + (at.empty() ? std::string("(top)") : at);
}

void JsonReader::fail(std::string_view what) const {
    if (error_->empty()) *error_ = where("") + ": " + std::string(what);
}

bool JsonReader::has(std::string_view key) const { return node_.is_object() && node_.contains(key); }

// Null tells the caller to leave its output alone. An absent optional key is the one case that
// records no error; a key present with a JSON null is returned and then fails the caller's type
// check.
const nlohmann::json* JsonReader::field(std::string_view key, bool required) const {
    if (failed()) return nullptr;
    if (!node_.is_object()) {
        fail("expected an object");
        return nullptr;
    }
    auto it = node_.find(key);
    if (it == node_.end()) {
        if (required && error_->empty()) *error_ = where(key) + ": missing";
        return nullptr;
    }
    return &*it;
}

// Expects a local named key and returns from the enclosing void function. The do/while makes it
// one statement, so it can follow an if without braces.
#define ZED_TYPE_ERROR(what)                                                \
    do {                                                                    \
        if (error_->empty()) *error_ = where(key) + ": expected " + (what); \
        return;                                                             \
    } while (0)

void JsonReader::read(std::string_view key, int& out, bool required) const {
    const auto* f = field(key, required);
    if (!f) return;
    // The library stores 5.0 as a floating-point number, so it is refused here, while 5 passes.
    if (!f->is_number_integer() || !f->is_number()) ZED_TYPE_ERROR("a whole number");
    // Read wide so the range is checked before narrowing: 2147483648 is reported and does not turn
    // negative.
    long long v = f->get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) ZED_TYPE_ERROR("a number within the 32-bit range");
    out = static_cast<int>(v);
}

void JsonReader::read(std::string_view key, float& out, bool required) const {
    const auto* f = field(key, required);
    if (!f) return;
    // Whole numbers count as numbers too, so 5 is accepted for a float.
    if (!f->is_number()) ZED_TYPE_ERROR("a number");
    double v = f->get<double>();
    if (!std::isfinite(v)) ZED_TYPE_ERROR("a finite number");
    out = static_cast<float>(v);
}

void JsonReader::read(std::string_view key, bool& out, bool required) const {
    const auto* f = field(key, required);
    if (!f) return;
    if (!f->is_boolean()) ZED_TYPE_ERROR("true or false");
    out = f->get<bool>();
}

void JsonReader::read(std::string_view key, std::string& out, bool required) const {
    const auto* f = field(key, required);
    if (!f) return;
    if (!f->is_string()) ZED_TYPE_ERROR("a text");
    out = f->get<std::string>();
}

void JsonReader::read(std::string_view key, Vector3& out, bool required) const {
    std::vector<float> v;
    read(key, v, required);
    // has() separates an absent optional field, which keeps out, from an empty list, which goes on
    // to fail the size check.
    if (failed() || !has(key)) return;
    if (v.size() != 3) ZED_TYPE_ERROR("three numbers [x, y, z]");
    out = {v[0], v[1], v[2]};
}

void JsonReader::read(std::string_view key, Color& out, bool required) const {
    std::vector<float> v;
    read(key, v, required);
    if (failed() || !has(key)) return;
    if (v.size() != 3 && v.size() != 4) ZED_TYPE_ERROR("a colour [r, g, b] or [r, g, b, a]");
    // Three numbers mean an opaque colour: [1, 0, 0] gets alpha 1.
    out = {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

void JsonReader::read(std::string_view key, std::vector<int>& out, bool required) const {
    const auto* f = field(key, required);
    if (!f) return;
    if (!f->is_array()) ZED_TYPE_ERROR("a list of whole numbers");
    // Elements are gathered aside, so a bad third element doesn't leave out half filled.
    std::vector<int> values;
    for (const auto& e : *f) {
        if (!e.is_number_integer()) ZED_TYPE_ERROR("a list of whole numbers");
        long long v = e.get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) ZED_TYPE_ERROR("numbers within the 32-bit range");
        values.push_back(static_cast<int>(v));
    }
    out = std::move(values);
}

void JsonReader::read(std::string_view key, std::vector<float>& out, bool required) const {
    const auto* f = field(key, required);
    if (!f) return;
    if (!f->is_array()) ZED_TYPE_ERROR("a list of numbers");
    std::vector<float> values;
    for (const auto& e : *f) {
        if (!e.is_number() || !std::isfinite(e.get<double>())) ZED_TYPE_ERROR("a list of finite numbers");
        values.push_back(e.get<float>());
    }
    out = std::move(values);
}

void JsonReader::read(std::string_view key, std::vector<std::string>& out, bool required) const {
    const auto* f = field(key, required);
    if (!f) return;
    if (!f->is_array()) ZED_TYPE_ERROR("a list of texts");
    std::vector<std::string> values;
    for (const auto& e : *f) {
        if (!e.is_string()) ZED_TYPE_ERROR("a list of texts");
        values.push_back(e.get<std::string>());
    }
    out = std::move(values);
}

void JsonReader::readInRange(std::string_view key, int& out, int lo, int hi, bool required) const {
    int v = out;
    read(key, v, required);
    // An absent optional field returns before the range check, so a default outside [lo, hi] is
    // kept without an error.
    if (failed() || !has(key)) return;
    if (v < lo || v > hi) ZED_TYPE_ERROR("a number from " + std::to_string(lo) + " to " + std::to_string(hi));
    out = v;
}

void JsonReader::readInRange(std::string_view key, float& out, float lo, float hi, bool required) const {
    float v = out;
    read(key, v, required);
    if (failed() || !has(key)) return;
    if (v < lo || v > hi) {
        // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
        std::ostringstream range;
        range << "a number from " << lo << " to " << hi;
        ZED_TYPE_ERROR(range.str());
    }
    out = v;
}

#undef ZED_TYPE_ERROR

void JsonReader::forEach(std::string_view key, const std::function<void(const JsonReader&, std::size_t)>& fn,
                         bool required) const {
    const auto* f = field(key, required);
    if (!f) return;
    if (!f->is_array()) {
        if (error_->empty()) *error_ = where(key) + ": expected a list";
        return;
    }
    std::string base = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    // The shared error stops the loop after the element that failed. Each reader is a temporary
    // that lives only for its call to fn; its path looks like "profiles[2].drops[0]".
    for (std::size_t i = 0; i < f->size() && !failed(); ++i)
        fn(JsonReader((*f)[i], source_, base + "[" + std::to_string(i) + "]", error_), i);
}

JsonReader JsonReader::child(std::string_view key, bool required) const {
    const auto* f = field(key, required);
    std::string at = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    // The caller gets a usable reader in every case. On an absent optional object, optional reads
    // keep their defaults, but a required read still reports its key as missing.
    if (!f) return JsonReader(EmptyObject(), source_, at, error_);
    if (!f->is_object() && error_->empty()) *error_ = where(key) + ": expected an object";
    return JsonReader(f->is_object() ? *f : EmptyObject(), source_, at, error_);
}

}  // namespace engine
