/*
 * Maps error types to the fixed strings that scripts see in replies, so changing one changes the
 * protocol.
 */
#include "app/automation/RequestError.h"

namespace app {

const char* ErrorTypeName(ErrorType type) {
    switch (type) {
        case ErrorType::Parse: return "parse";
        case ErrorType::UnknownCommand: return "unknown_command";
        case ErrorType::BadParams: return "bad_params";
        case ErrorType::NotFound: return "not_found";
        case ErrorType::StaleObject: return "stale_object";
        case ErrorType::NoComponent: return "no_component";
        case ErrorType::NoField: return "no_field";
        case ErrorType::NoOperation: return "no_operation";
        case ErrorType::WrongType: return "wrong_type";
        case ErrorType::NotTappable: return "not_tappable";
        case ErrorType::Timeout: return "timeout";
        case ErrorType::Failed: return "failed";
    }
    // With no default in the switch, compilers can warn about an unhandled enumerator; a value
    // outside the enum ends up here.
    return "failed";
}

}  // namespace app
