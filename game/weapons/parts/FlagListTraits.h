#pragma once
// Lists of flags (std::vector<bool>) read and written as lists of bools. The generic list
// traits cannot bind a bool& to vector<bool>'s proxy elements, so flags get their own.
#include <vector>

#include "engine/core/FieldTraits.h"

namespace engine {

template <>
struct FieldTraits<std::vector<bool>> {
    static Value get(const std::vector<bool>& list) {
        ValueList out;
        out.reserve(list.size());
        for (bool item : list) out.emplace_back(item);
        return Value(std::move(out));
    }
    static bool set(std::vector<bool>& f, const Value& v) {
        auto list = v.as<ValueList>();
        if (!list) return false;
        std::vector<bool> out;
        out.reserve(list->size());
        for (const Value& item : *list) {
            auto b = item.as<bool>();
            if (!b) return false;
            out.push_back(*b);
        }
        f = std::move(out);
        return true;
    }
};

}  // namespace engine
