/*
 * Converts between key codes and their names in both directions. Letters and digits are computed
 * from their ASCII codes, and the other named keys are looked up in one shared table, scanned from
 * the top.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

namespace {
// Order matters for aliases: "return" stands before "enter", so KeyCodeName gives "return" for the
// code they share. Names must be lower case to match, and the array size must equal the number of
// entries, since spare entries would hold null names.
constexpr std::array<std::pair<const char*, KeyCode>, 27> kNamed{{
    {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},
    {"return", KeyCode::Return},
    {"enter", KeyCode::Return},
    {"escape", KeyCode::Escape},
    {"space", KeyCode::Space},
    {"[", KeyCode::LeftBracket},
    {"]", KeyCode::RightBracket},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"right", KeyCode::RightArrow},
    {"left", KeyCode::LeftArrow},
    {"left shift", KeyCode::LeftShift},
    {"right shift", KeyCode::RightShift},
    {"left ctrl", KeyCode::LeftControl},
    {"right ctrl", KeyCode::RightControl},
    {"left alt", KeyCode::LeftAlt},
    {"mouse 0", KeyCode::Mouse0},
    {"mouse 1", KeyCode::Mouse1},
    {"mouse 2", KeyCode::Mouse2},
    {"f1", KeyCode::F1},
    {"f2", KeyCode::F2},
    {"f3", KeyCode::F3},
    {"f4", KeyCode::F4},
    {"f5", KeyCode::F5},
    {"f11", KeyCode::F11},
    {"f12", KeyCode::F12},
}};
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    std::string lower;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.size() == 1) {
        char c = lower[0];
        // "K" becomes 'k', whose ASCII code is the key code itself. Other single characters, such
        // as "[", go on to the table.
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<KeyCode>(c);
    }
    for (const auto& [n, code] : kNamed)
        if (lower == n) return code;
    return std::nullopt;
}

std::string KeyCodeName(KeyCode key) {
    int code = static_cast<int>(key);
    if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) return std::string(1, static_cast<char>(code));
    for (const auto& [n, c] : kNamed)
        if (c == key) return n;
    return "none";
}

}  // namespace engine
