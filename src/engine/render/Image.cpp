/*
 * Writes an in-memory picture to disk through stb_image_write, logging and returning false on an
 * empty image or a failed write.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmissing-field-initializers"
#pragma clang diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma clang diagnostic pop

namespace lf {

bool SavePng(const Image& image, const std::string& path) {
    // The pixel array is handed over as raw bytes with a stride of four per pixel, so padding in
    // Rgba8 would skew the picture.
    static_assert(sizeof(Rgba8) == 4);
    if (image.Empty()) {
        Log::Error("Cannot write {}: the image is empty", path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        Log::Error("Cannot write {}", path);
        return false;
    }
    return true;
}

}  // namespace lf
