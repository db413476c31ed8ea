/*
 * Reads and checks single values from a request. The required readers go through require() and
 * report a problem by throwing from badParam; the optional ones test has() first and then hand
 * over to their required counterpart, so both apply the same checks. WholeNumber and ObjectId hold
 * the number rules and return nothing instead of throwing, which leaves the wording of the error
 * to the caller.
 */
#include "app/automation/RequestParams.h"

#include <cmath>

#include "app/automation/RequestError.h"

namespace app {

namespace {
// [[noreturn]] tells the compiler that callers do not continue, which is why they can dereference
// a pointer or optional right after the check.
[[noreturn]] void badParam(std::string_view key, std::string_view what) {
    throw RequestError(ErrorType::BadParams, "parameter '" + std::string(key) + "' " + std::string(what));
}
}  // namespace

std::optional<int64_t> WholeNumber(const Json& value) {
    // is_number_integer() is also true for unsigned numbers, so those are excluded here and get
    // their own range check below.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<int64_t>();
    if (value.is_number_unsigned()) {
        uint64_t u = value.get<uint64_t>();
        // Anything larger would turn negative in the cast.
        if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    if (value.is_number_float()) {
        double d = value.get<double>();
        // 9.2e18 keeps the conversion below in range.
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.2e18) return static_cast<int64_t>(d);
    }
    return std::nullopt;
}

std::optional<uint64_t> ObjectId(const Json& value) {
    // Unsigned ids are taken first because WholeNumber refuses those above INT64_MAX.
    if (value.is_number_unsigned()) return value.get<uint64_t>();
    auto whole = WholeNumber(value);
    // So 7.0 gives id 7, while -1, 2.5 and "7" give none.
    if (!whole || *whole < 0) return std::nullopt;
    return static_cast<uint64_t>(*whole);
}

const Json* RequestParams::find(std::string_view key) const {
    auto it = request_.find(key);
    return it == request_.end() ? nullptr : &*it;
}

bool RequestParams::has(std::string_view key) const {
    const Json* v = find(key);
    return v && !v->is_null();
}

const Json& RequestParams::require(std::string_view key) const {
    if (!has(key)) badParam(key, "is required");
    return *find(key);
}

std::string RequestParams::requireString(std::string_view key) const {
    const Json& v = require(key);
    if (!v.is_string()) badParam(key, "must be a string");
    return v.get<std::string>();
}

std::optional<std::string> RequestParams::optionalString(std::string_view key) const {
    // Only absent or null yields nullopt; a value of the wrong type still throws.
    if (!has(key)) return std::nullopt;
    return requireString(key);
}

int64_t RequestParams::requireInt(std::string_view key, int64_t min, int64_t max) const {
    auto whole = WholeNumber(require(key));
    if (!whole) badParam(key, "must be a whole number");
    if (*whole < min || *whole > max)
        badParam(key, "must be between " + std::to_string(min) + " and " + std::to_string(max));
    return *whole;
}

std::optional<int64_t> RequestParams::optionalInt(std::string_view key, int64_t min, int64_t max) const {
    if (!has(key)) return std::nullopt;
    return requireInt(key, min, max);
}

double RequestParams::requireNumber(std::string_view key, double min, double max) const {
    const Json& v = require(key);
    if (!v.is_number()) badParam(key, "must be a number");
    double d = v.get<double>();
    // NaN compares false with both bounds, so the isfinite test is needed to refuse it. The bounds
    // themselves are allowed.
    if (!std::isfinite(d) || d < min || d > max)
        badParam(key, "must be a number between " + Json(min).dump() + " and " + Json(max).dump());
    return d;
}

std::optional<double> RequestParams::optionalNumber(std::string_view key, double min, double max) const {
    if (!has(key)) return std::nullopt;
    return requireNumber(key, min, max);
}

bool RequestParams::requireBool(std::string_view key) const {
    const Json& v = require(key);
    if (!v.is_boolean()) badParam(key, "must be true or false");
    return v.get<bool>();
}

std::optional<bool> RequestParams::optionalBool(std::string_view key) const {
    if (!has(key)) return std::nullopt;
    return requireBool(key);
}

}  // namespace app
