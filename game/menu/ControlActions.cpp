/*
 * Looks up the rebindable actions and the keys they may take. Default keys come out in the order
 * of kControlActions, so an index found by id also indexes the key array.
 */
#include "game/menu/ControlActions.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace game {

using engine::KeyCode;

ControlKeys DefaultControlKeys() {
    ControlKeys keys{};
    for (std::size_t i = 0; i < kControlActions.size(); ++i) keys[i] = kControlActions[i].defaultKey;
    return keys;
}

std::optional<std::size_t> ControlActionIndex(std::string_view id) {
    for (std::size_t i = 0; i < kControlActions.size(); ++i)
        if (kControlActions[i].id == id) return i;
    return std::nullopt;
}

// The list is built on the first call and kept, so the returned span stays valid. Its order
// matters to a caller that scans it for the first pressed key.
std::span<const KeyCode> BindableKeys() {
    static const std::vector<KeyCode> keys = [] {
        std::vector<KeyCode> out;
        // The cast relies on letter and digit key codes being equal to their character codes.
        for (int c = 'a'; c <= 'z'; ++c) out.push_back(static_cast<KeyCode>(c));
        for (int c = '0'; c <= '9'; ++c) out.push_back(static_cast<KeyCode>(c));
        for (KeyCode k : {KeyCode::LeftBracket, KeyCode::RightBracket, KeyCode::Space, KeyCode::Return, KeyCode::Tab,
                          KeyCode::Backspace, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow,
                          KeyCode::RightArrow, KeyCode::LeftShift, KeyCode::RightShift, KeyCode::LeftControl,
                          KeyCode::RightControl, KeyCode::LeftAlt, KeyCode::Mouse0, KeyCode::Mouse1, KeyCode::Mouse2})
            out.push_back(k);
        return out;
    }();
    return keys;
}

bool IsBindableKey(KeyCode key) {
    std::span<const KeyCode> keys = BindableKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string KeyLabel(KeyCode key) {
    std::string name = engine::KeyCodeName(key);
    // toupper is undefined for negative values, hence the unsigned char step.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace game
