#pragma once
// The JSON type of the automation protocol. Insertion-ordered, so replies read in the order
// the protocol documents ({"id", "ok", "result"}) and the same session prints the same bytes.
#include <nlohmann/json.hpp>

namespace app {

using Json = nlohmann::ordered_json;

}  // namespace app
