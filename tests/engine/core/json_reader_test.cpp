/*
 * Checks that JsonReader copies parsed JSON into plain structs and describes what is wrong with
 * bad input. ReadProfiles acts as a typical loader: it walks a list, fills one struct per entry
 * and returns the reader's error text, which is empty on success. The tests compare the messages
 * word for word, so a change of wording breaks them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/JsonReader.h"

namespace engine {
namespace {

struct Profile {
    std::string name;
    // Not zero, so that a test can tell a kept default from a value that was read.
    int level = 1;
    float health = 0;
    std::vector<int> costs;
};

std::string ReadProfiles(const char* text, std::vector<Profile>& out) {
    auto json = nlohmann::json::parse(text);
    JsonReader root(json, "zombies.json");
    // The callback gets a reader for one entry that knows its place in the list; this is how
    // messages come to say profiles[1].health.
    root.forEach("profiles", [&](const JsonReader& r, std::size_t) {
        Profile p;
        r.read("name", p.name);
        // The final false makes the field optional, but a value that is present is still checked:
        // 11 fails the range 0 to 10.
        r.readInRange("level", p.level, 0, 10, false);
        r.read("health", p.health);
        r.read("costs", p.costs, false);
        out.push_back(p);
    });
    // Problems met by the entry readers are collected at the root, so one check after the loop is
    // enough.
    return root.error();
}

TEST(JsonReader, AWellFormedAssetFillsItsStructs) {
    std::vector<Profile> out;
    EXPECT_EQ(ReadProfiles(R"({"profiles":[{"name":"Regular","health":100,"costs":[10,20]},
                                            {"name":"Brute","level":3,"health":450.5}]})",
                           out),
              "");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].level, 1) << "an absent optional field keeps its default";
    EXPECT_EQ(out[0].costs, (std::vector<int>{10, 20}));
    EXPECT_FLOAT_EQ(out[1].health, 450.5f);
}

TEST(JsonReader, TheFirstProblemIsNamedByFileEntryAndWhatIsWrong) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"profiles":[{"name":"A","health":1},{"name":"B"}]})", "zombies.json: profiles[1].health: missing"},
        {R"({"profiles":[{"name":"A","health":"lots"}]})", "zombies.json: profiles[0].health: expected a number"},
        {R"({"profiles":[{"name":"A","health":1,"level":11}]})",
         "zombies.json: profiles[0].level: expected a number from 0 to 10"},
        {R"({"profiles":[{"name":"A","health":1,"costs":[1,"x"]}]})",
         "zombies.json: profiles[0].costs: expected a list of whole numbers"},
        {R"({"profiles":{"name":"A"}})", "zombies.json: profiles: expected a list"},
        {R"({"profiles":[{"name":"A","health":1,"level":1.5}]})",
         "zombies.json: profiles[0].level: expected a whole number"},
        {R"({"profiles":[{"name":"A","health":1,"level":99999999999}]})",
         "zombies.json: profiles[0].level: expected a number within the 32-bit range"},
        {R"({})", "zombies.json: profiles: missing"},
        {R"([1,2])", "zombies.json: (top): expected an object"},
    };
    for (const auto& c : cases) {
        std::vector<Profile> out;
        EXPECT_EQ(ReadProfiles(c.text, out), c.error) << c.text;
    }
}

TEST(JsonReader, AFileThatIsNotJsonIsReportedWithItsName) {
    auto path = std::filesystem::temp_directory_path() / "zedline_json_reader_bad.json";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // it is loaded. The list and object are left open to make it invalid.
    std::ofstream(path) << "{\"a\": [1, 2,";
    auto result = LoadJsonFile(path);
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("zedline_json_reader_bad.json: not valid JSON"), std::string::npos);
    EXPECT_FALSE(LoadJsonFile(path.string() + ".absent"));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
