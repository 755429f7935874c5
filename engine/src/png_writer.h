// Writing PNG files quickly: pictures the game takes (screenshots, photos of a render
// texture) are read back once or twice and thrown away, so speed counts more than size.
#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// Writes a 32-bit RGBA surface (SDL_PIXELFORMAT_RGBA32) as an RGBA PNG at path, with fast
// compression. False, with the reason in error, when the file cannot be written.
bool writePng(const std::string& path, SDL_Surface* rgba, std::string* error);

}  // namespace engine
