#pragma once
// Typed reads of a request's parameters. A missing required parameter, or one of the wrong
// type or out of range, throws RequestError(bad_params) naming it. JSON null reads as absent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/automation/AutomationJson.h"

namespace app {

class RequestParams {
public:
    explicit RequestParams(const Json& request) : request_(request) {}

    /// The parameter as sent (including null), or nullptr when absent.
    const Json* find(std::string_view key) const;
    /// Present and not null.
    bool has(std::string_view key) const;
    const Json& require(std::string_view key) const;

    std::string requireString(std::string_view key) const;
    std::optional<std::string> optionalString(std::string_view key) const;
    /// Whole numbers in [min, max]; an integral float such as 3.0 counts as whole.
    int64_t requireInt(std::string_view key, int64_t min, int64_t max) const;
    std::optional<int64_t> optionalInt(std::string_view key, int64_t min, int64_t max) const;
    /// Finite numbers in [min, max].
    double requireNumber(std::string_view key, double min, double max) const;
    std::optional<double> optionalNumber(std::string_view key, double min, double max) const;
    bool requireBool(std::string_view key) const;
    std::optional<bool> optionalBool(std::string_view key) const;

private:
    const Json& request_;
};

/// The whole number a JSON number holds (integral floats included), none otherwise.
std::optional<int64_t> WholeNumber(const Json& value);
/// The id an object reference {"object": id} or a bare id holds, none when not a valid id.
std::optional<uint64_t> ObjectId(const Json& value);

}  // namespace app
