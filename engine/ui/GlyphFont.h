#pragma once
// A 5 x 7 pixel bitmap font for the characters a procedural sprite may carry (digits, letters
// in upper case, space and + - / ! ? . , : % $ * # = < >). Lower-case letters use the capitals;
// any other character draws as '?'.
#include <array>
#include <cstdint>

namespace engine {

struct GlyphBitmap {
    /// Row 0 is the top; bit 4 of a row is its leftmost column.
    std::array<uint8_t, 7> rows{};
    bool Lit(int column, int row) const {
        return column >= 0 && column < 5 && row >= 0 && row < 7 &&
               ((rows[static_cast<std::size_t>(row)] >> (4 - column)) & 1);
    }
};

const GlyphBitmap& GlyphFor(char c);

}  // namespace engine
