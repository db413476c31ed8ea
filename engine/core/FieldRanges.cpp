/*
 * Visits a component's fields and, where a ranged number lies outside its range, writes the
 * nearest end back through the same FieldRef and records a line of text. ClampFieldsToRanges runs
 * one such visit and returns the lines in visiting order.
 */
#include "engine/core/FieldRanges.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Format.h"

namespace engine {

namespace {

class RangeClamper final : public FieldVisitor {
public:
    explicit RangeClamper(std::string_view type) : type_(type) {}
    void visitField(std::string_view name, const FieldRef& ref) override {
        if (!ref.range()) return;
        const Value current = ref.get();
        float value = 0;
        // A value that does not read as a number is left alone and not reported.
        if (!current.toFloat(value) || ref.range()->contains(value)) return;
        const FieldRange& range = *ref.range();
        problems.push_back(std::string(type_) + "." + std::string(name) + " is " + current.describe() + ", outside " +
                           Format::Double(range.min) + " to " + Format::Double(range.max));
        // NaN compares false both ways and lands on the low end.
        const double clamped = value > range.max ? range.max : value >= range.min ? value : range.min;
        // An int field gets an int Value back: 100000 in 1 to 64 becomes 64.
        const Value back = current.is<int>() ? Value(static_cast<int>(clamped)) : Value(clamped);
        (void)ref.set(back);
    }
    std::vector<std::string> problems;

private:
    std::string_view type_;
};

}  // namespace

std::vector<std::string> ClampFieldsToRanges(Component& component) {
    RangeClamper clamper(component.typeName());
    component.Fields(clamper);
    // A member is not moved implicitly on return; without the move the list would be copied.
    return std::move(clamper.problems);
}

}  // namespace engine
