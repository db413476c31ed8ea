#pragma once
// Reads a JSON data asset into plain structs, collecting the first problem as one line that
// names the file, the entry and what is wrong: `zombies.json: profiles[2].maxHealth: expected
// a number`. Readers never throw; after an error every further read is a no-op.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace engine {

/// Parses a file; the error names the file and, for syntax errors, the byte offset.
Result<nlohmann::json> LoadJsonFile(const std::filesystem::path& file);

class JsonReader {
public:
    /// `source` names the file for messages; `node` must outlive the reader.
    JsonReader(const nlohmann::json& node, std::string source, std::string path = {});

    bool failed() const { return !error_->empty(); }
    const std::string& error() const { return *error_; }
    /// Records a problem at this entry (the first problem wins).
    void fail(std::string_view what) const;
    bool has(std::string_view key) const;

    // Required fields: a missing or mistyped field is an error. Optional ones keep `out`.
    void read(std::string_view key, int& out, bool required = true) const;
    void read(std::string_view key, float& out, bool required = true) const;
    void read(std::string_view key, bool& out, bool required = true) const;
    void read(std::string_view key, std::string& out, bool required = true) const;
    void read(std::string_view key, Vector3& out, bool required = true) const;
    void read(std::string_view key, Color& out, bool required = true) const;
    void read(std::string_view key, std::vector<int>& out, bool required = true) const;
    void read(std::string_view key, std::vector<float>& out, bool required = true) const;
    void read(std::string_view key, std::vector<std::string>& out, bool required = true) const;
    /// A number that must lie in [lo, hi].
    void readInRange(std::string_view key, int& out, int lo, int hi, bool required = true) const;
    void readInRange(std::string_view key, float& out, float lo, float hi, bool required = true) const;

    /// Visits each element of an array field with a reader positioned on it.
    void forEach(std::string_view key, const std::function<void(const JsonReader&, std::size_t)>& fn,
                 bool required = true) const;
    /// A reader on an object field (an empty object when absent and optional).
    JsonReader child(std::string_view key, bool required = true) const;

    const nlohmann::json& node() const { return node_; }
    std::string where(std::string_view key) const;

private:
    JsonReader(const nlohmann::json& node, std::string source, std::string path, std::shared_ptr<std::string> error);
    const nlohmann::json* field(std::string_view key, bool required) const;

    const nlohmann::json& node_;
    std::string source_;
    std::string path_;
    std::shared_ptr<std::string> error_;
};

}  // namespace engine
