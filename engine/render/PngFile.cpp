/*
 * Checks that the pixel buffer fits the stated size, then has stb_image_write, compiled in here as
 * static functions, encode it.
 */
#include "engine/render/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace engine {

Result<std::string> WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // The cast makes the product size_t, so it cannot overflow int; a 2x2 image needs exactly 16
    // bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        return Result<std::string>::Error("screenshot " + path + ": " + std::to_string(width) + "x" +
                                          std::to_string(height) + " does not match " + std::to_string(rgba.size()) +
                                          " bytes of pixels");
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
        return Result<std::string>::Error("cannot write screenshot " + path);
    return path;
}

}  // namespace engine
