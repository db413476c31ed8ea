/*
 * Gives each store value type a fixed lowercase name, and "unknown" for values outside the enum.
 */
#include "engine/store/StoreBackend.h"

namespace engine {

const char* StoreTypeName(StoreType t) {
    switch (t) {
        case StoreType::Int: return "int";
        case StoreType::Float: return "float";
        case StoreType::String: return "string";
    }
    return "unknown";
}

}  // namespace engine
