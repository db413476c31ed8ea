/*
 * Locates the content folder and builds paths under it. Candidates lists the places to try, Run
 * tests them in order and records either the hit or a message naming them, and Searched keeps that
 * outcome for the whole process. Both public functions read the kept result, so changing the
 * environment variable after the first call does not redirect a search that succeeded.
 */
#include "game/core/ContentPath.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace game {

namespace {

constexpr const char* kOverride = "ZEDLINE_CONTENT_DIR";

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc/self/exe the working directory stands in for the executable's
    // folder.
    return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

std::vector<std::filesystem::path> Candidates() {
    // A set override is the sole candidate, so a wrong one fails rather than falling back; an
    // empty value counts as unset.
    if (const char* override = std::getenv(kOverride); override && *override) return {override};
    const std::filesystem::path folder = ExecutableFolder();
    return {folder / "content", (folder / ".." / "share" / "zedline" / "content").lexically_normal()};
}

struct Search {
    std::optional<std::filesystem::path> found;
    std::string why;
};

Search Run() {
    Search search;
    const std::vector<std::filesystem::path> places = Candidates();
    std::error_code ec;
    for (const std::filesystem::path& place : places)
        if (std::filesystem::is_directory(place / "data", ec)) {
            search.found = place;
            return search;
        }
    search.why = "no content folder with a data folder at";
    for (std::size_t i = 0; i < places.size(); ++i) search.why.append(i ? " or " : " ").append(places[i].string());
    search.why.append(" (set ").append(kOverride).append(" to the content folder)");
    return search;
}

// Looked up once: the executable and the environment do not change while the process runs.
const Search& Searched() {
    static const Search search = Run();
    return search;
}

}  // namespace

std::optional<std::filesystem::path> FindContentDirectory(std::string& outWhy) {
    outWhy = Searched().why;
    return Searched().found;
}

std::filesystem::path ContentPath(std::string_view relative) {
    const Search& search = Searched();
    const std::filesystem::path root = search.found ? *search.found : Candidates().front();
    return root / std::filesystem::path(relative);
}

}  // namespace game
