/*
 * Components given the same Journal append "label.Hook" lines to it in call order, so a test can
 * compare one list that interleaves several components. The journal is held by plain pointer and
 * must outlive the components that write to it.
 */
#pragma once
// A component that writes every hook it receives into a shared journal, for order tests.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::test {

struct Journal {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> take() {
        // Swapping with an empty vector hands over the lines and leaves the journal empty for the
        // next stretch.
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
};

class Recorder : public Component {
    ZED_COMPONENT(Recorder)
public:
    Journal* journal = nullptr;
    std::string label = "r";
    int authored = 0;
    // Stays -1 until Awake runs, then shows whether authored was filled in before that hook.
    int seenAuthoredInAwake = -1;
    int hits = 0;
    Value lastArg;

    void Fields(FieldVisitor& v) override {
        v.field("authored", authored);
        v.field("hits", hits);
        v.op("Hit", this, &Recorder::Hit);
        v.op("HitWith", this, &Recorder::HitWith);
        v.op("Twice", this, &Recorder::Twice);
    }
    void Hit() {
        ++hits;
        note("Hit");
    }
    void HitWith(int amount) {
        hits += amount;
        lastArg = Value(amount);
        note("HitWith");
    }
    int Twice(int x) { return 2 * x; }

    void Awake() override {
        seenAuthoredInAwake = authored;
        note("Awake");
    }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    void note(const char* hook) {
        // Without a journal nothing is written, though Hit and HitWith still change hits.
        if (journal) journal->add(label + "." + hook);
    }
};

}  // namespace engine::test
