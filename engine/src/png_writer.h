// Writing PNG files quickly: pictures the game takes (screenshots, photos of a render
// texture) are read back once or twice and thrown away, so speed counts more than size.
#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

enum class PngAlpha { Keep, Drop };

// Writes a 32-bit RGBA surface (SDL_PIXELFORMAT_RGBA32) as a PNG at path, RGBA or, with its
// alpha dropped, RGB, with fast compression. False, with the reason in error, when the file
// cannot be written (nothing is left at path then).
bool writePng(const std::string& path, SDL_Surface* rgba, PngAlpha alpha, std::string* error);

}  // namespace engine
