/*
 * Turns any byte string into a name fit to store and draw. Clean walks the bytes through Decode
 * one character at a time, so its length limit counts code points and never cuts a multi-byte
 * character in half. Stored puts the saved string through Clean on each read and falls back to the
 * default name.
 */
#include "game/menu/PlayerName.h"

#include <cstdint>

#include "game/core/GameConfiguration.h"

namespace game {

namespace {

/// The code point starting at `i` and its length in bytes; length 0 for an invalid sequence.
std::pair<char32_t, std::size_t> Decode(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t cp = 0, least = 0;
    // `least` is the smallest value that needs this many bytes, which exposes padded forms below:
    // C0 80 decodes to 0, under 0x80.
    if ((lead & 0xE0) == 0xC0) length = 2, cp = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0) length = 3, cp = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0) length = 4, cp = lead & 0x07, least = 0x10000;
    else return {0, 0};
    if (i + length > s.size()) return {0, 0};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
    return {cp, length};
}

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029; }
bool IsSpace(char32_t cp) { return cp == ' ' || cp == 0xA0 || cp == 0x3000; }

}  // namespace

std::string PlayerName::Clean(std::string_view raw) {
    std::string out;
    std::size_t characters = 0;
    bool pendingSpace = false;
    for (std::size_t i = 0; i < raw.size() && characters < kMaxLength;) {
        auto [cp, length] = Decode(raw, i);
        // Only one byte is skipped, so a good character after a broken lead byte survives: E2 41
        // still yields "A".
        if (length == 0) {
            ++i;
            continue;
        }
        const std::string_view bytes = raw.substr(i, length);
        i += length;
        // Tabs and line breaks separate words as a space would.
        if (IsSpace(cp) || cp == '\t' || cp == '\n' || cp == '\r') {
            // The space is only noted here and written before the next kept character, so none
            // ends up at either end.
            pendingSpace = !out.empty();
            continue;
        }
        if (IsControl(cp)) continue;
        if (pendingSpace) {
            // A space needs room for a character after it: at 15 characters the two would make 17,
            // so the name ends here.
            if (characters + 1 >= kMaxLength) break;
            out += ' ';
            ++characters;
            pendingSpace = false;
        }
        out += bytes;
        ++characters;
    }
    return out;
}

std::string PlayerName::Stored() {
    const std::string& key = GameConfiguration::gamePlayerNameKey;
    if (!GameConfiguration::HasKey(key)) return kDefault;
    std::string name = Clean(GameConfiguration::GetStringGameKeyValue(key));
    return name.empty() ? std::string(kDefault) : name;
}

}  // namespace game
