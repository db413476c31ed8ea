#pragma once
// A store backend that records every commit it is handed and applies it to a plain map, and can
// be told to fail the next commits.
#include <string>
#include <vector>

#include "engine/store/StoreBackend.h"

namespace engine::test {

struct RecordedCommit {
    bool clearAllFirst = false;
    std::vector<StoreChange> changes;
};

// Outlives the backends made on it, so a test can reopen a store on the same committed state.
struct Recording {
    std::map<std::string, StoreValue, std::less<>> committed;
    std::vector<RecordedCommit> attempts;  // failed ones included
    int failuresLeft = 0;
};

class RecordingBackend final : public StoreBackend {
public:
    explicit RecordingBackend(Recording& recording) : recording_(recording) {}

    std::map<std::string, StoreValue, std::less<>> loadAll() override { return recording_.committed; }

    std::optional<std::string> commit(bool clearAllFirst, const std::vector<StoreChange>& changes) override {
        recording_.attempts.push_back({clearAllFirst, changes});
        if (recording_.failuresLeft > 0) {
            --recording_.failuresLeft;
            return "disk full";
        }
        if (clearAllFirst) recording_.committed.clear();
        for (const StoreChange& change : changes) {
            if (change.value) recording_.committed.insert_or_assign(change.key, *change.value);
            else recording_.committed.erase(change.key);
        }
        return std::nullopt;
    }

private:
    Recording& recording_;
};

}  // namespace engine::test
