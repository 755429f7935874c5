#include "png_writer.h"

#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <cstring>

namespace engine {

namespace {

struct PngFailure {
    char message[256];
};

[[noreturn]] void onError(png_structp png, png_const_charp text) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", text ? text : "libpng error");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp, so nothing here may need a destructor; the caller's
// strings are only touched after the jump target.
bool writeRows(std::FILE* file, const unsigned char* pixels, int width, int height, int pitch, bool alpha,
               PngFailure* failure) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, failure, onError, onWarning);
    if (!png) {
        std::snprintf(failure->message, sizeof failure->message, "libpng cannot start");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    volatile bool done = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        // The lowest zlib level and no row filter: about six milliseconds for a 1136 x 640
        // screen instead of thirty-five, in a file a little larger than the default's.
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                     alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_write_info(png, info);
        if (!alpha) png_set_filler(png, 0, PNG_FILLER_AFTER);  // the rows still hold four bytes a pixel
        for (int y = 0; y < height; ++y) png_write_row(png, pixels + size_t(y) * size_t(pitch));
        png_write_end(png, nullptr);
        done = true;
    } else if (!info) {
        std::snprintf(failure->message, sizeof failure->message, "libpng cannot start");
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return done;
}

}  // namespace

bool writePng(const std::string& path, SDL_Surface* rgba, PngAlpha alpha, std::string* error) {
    if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        if (error) *error = "not an RGBA picture";
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    PngFailure failure{};
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    bool ok = writeRows(file, static_cast<const unsigned char*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch,
                        alpha == PngAlpha::Keep, &failure);
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        std::snprintf(failure.message, sizeof failure.message, "%s", std::strerror(errno));
    }
    if (!ok) {
        std::remove(path.c_str());
        if (error) *error = failure.message;
    }
    return ok;
}

}  // namespace engine
