#pragma once
// A request that cannot be served. Thrown by the parameter readers and resolvers inside one
// request and turned into that request's error reply by AutomationServer::handleLine; it never
// leaves the server.
#include <stdexcept>
#include <string>

namespace app {

enum class ErrorType {
    Parse,
    UnknownCommand,
    BadParams,
    NotFound,
    StaleObject,
    NoComponent,
    NoField,
    NoOperation,
    WrongType,
    NotTappable,
    Timeout,
    Failed,
};

/// The protocol's name of the error type: "parse", "unknown_command", "bad_params", ...
const char* ErrorTypeName(ErrorType type);

class RequestError : public std::runtime_error {
public:
    RequestError(ErrorType type, const std::string& message) : std::runtime_error(message), type_(type) {}
    ErrorType type() const { return type_; }

private:
    ErrorType type_;
};

}  // namespace app
