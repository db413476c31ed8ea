/*
 * Sets a component's field by running a visitor over its field table, and finds components by type
 * name, below one object or across a world. The parts chain: a finder's null result can go
 * straight into SetNamedField, which then returns false.
 */
#include "game/gameplay/NamedField.h"

#include "engine/core/World.h"

namespace game {

namespace {

class FieldWriter : public engine::FieldVisitor {
public:
    FieldWriter(std::string_view name, const engine::Value& value) : name_(name), value_(value) {}
    void visitField(std::string_view name, const engine::FieldRef& ref) override {
        // Once a write has succeeded, later fields of the same name are left alone.
        if (!written_ && name == name_) written_ = ref.set(value_);
    }
    bool written() const { return written_; }

private:
    std::string_view name_;
    // Held by reference, so the value must outlive the writer.
    const engine::Value& value_;
    bool written_ = false;
};

}  // namespace

bool SetNamedField(engine::Component* target, std::string_view name, const engine::Value& value) {
    if (!target) return false;
    FieldWriter writer(name, value);
    target->Fields(writer);
    return writer.written();
}

engine::Component* FindComponentByTypeName(engine::GameObject* object, std::string_view typeName) {
    if (!object) return nullptr;
    engine::Component* found = nullptr;
    object->visitDepthFirst(true, [&](const engine::GameObject& go) {
        found = go.GetComponentByTypeName(typeName);
        // True keeps the walk going; stopping at a hit keeps a later object from overwriting found
        // with null.
        return found == nullptr;
    });
    return found;
}

engine::Component* FindSceneComponentByTypeName(engine::World& world, std::string_view typeName) {
    for (const auto& object : world.objects())
        if (!object->isDestroyed())
            if (auto* c = object->GetComponentByTypeName(typeName)) return c;
    return nullptr;
}

}  // namespace game
