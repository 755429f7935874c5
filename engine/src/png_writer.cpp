#include "png_writer.h"

#include <SDL.h>
#include <libdeflate.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {

namespace {

void put32(std::vector<unsigned char>& out, uint32_t v) {
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

// One chunk: its length, type, data and the CRC of type and data.
void chunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, size_t size) {
    put32(out, uint32_t(size));
    size_t from = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    put32(out, uint32_t(libdeflate_crc32(0, out.data() + from, size + 4)));
}

// The fastest level: a picture the game takes is read back once or twice and thrown away.
libdeflate_compressor* compressor() {
    static libdeflate_compressor* c = libdeflate_alloc_compressor(1);
    return c;
}

}  // namespace

bool writePng(const std::string& path, SDL_Surface* rgba, PngAlpha alpha, std::string* error) {
    if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        if (error) *error = "not an RGBA picture";
        return false;
    }
    if (!compressor()) {
        if (error) *error = "no compressor";
        return false;
    }
    const bool keep = alpha == PngAlpha::Keep;
    const size_t w = size_t(rgba->w), h = size_t(rgba->h), channels = keep ? 4 : 3;
    // The rows as the format has them: each after its filter byte (none), its pixels packed.
    const size_t rowBytes = 1 + w * channels;
    std::vector<unsigned char> raw(rowBytes * h);
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    for (size_t y = 0; y < h; ++y) {
        const auto* src = static_cast<const unsigned char*>(rgba->pixels) + y * size_t(rgba->pitch);
        unsigned char* dst = raw.data() + y * rowBytes;
        *dst++ = 0;
        if (keep) {
            std::memcpy(dst, src, w * 4);
        } else {
            for (size_t x = 0; x < w; ++x, src += 4, dst += 3) {
                dst[0] = src[0];
                dst[1] = src[1];
                dst[2] = src[2];
            }
        }
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);

    std::vector<unsigned char> packed(libdeflate_zlib_compress_bound(compressor(), raw.size()));
    size_t packedSize = libdeflate_zlib_compress(compressor(), raw.data(), raw.size(), packed.data(), packed.size());
    if (packedSize == 0) {
        if (error) *error = "the picture cannot be compressed";
        return false;
    }

    std::vector<unsigned char> file;
    file.reserve(packedSize + 64);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    file.insert(file.end(), signature, signature + 8);
    std::vector<unsigned char> header;
    put32(header, uint32_t(w));
    put32(header, uint32_t(h));
    header.insert(header.end(), {8, uint8_t(keep ? 6 : 2), 0, 0, 0});  // 8 bits, RGBA or RGB, deflate, no filter, no interlace
    chunk(file, "IHDR", header.data(), header.size());
    chunk(file, "IDAT", packed.data(), packedSize);
    chunk(file, "IEND", nullptr, 0);

    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    std::string why = ok ? "" : std::strerror(errno);
    if (std::fclose(out) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) {
        std::remove(path.c_str());
        if (error) *error = why;
    }
    return ok;
}

}  // namespace engine
