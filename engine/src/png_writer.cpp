#include "png_writer.h"

#include <SDL.h>
#include <libdeflate.h>

#include <algorithm>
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

// Deflate of our own, made for the game's screens: one block of the format's fixed codes,
// with each run of bytes that repeats the pixel to its left or the row above it sent as a
// copy of that. Flat colour and repeated rows, which most of a screen is, cost almost nothing
// to find and to write; anything else goes byte by byte, a little larger than it came.
class FastDeflate {
public:
    // bpp: bytes a pixel; row: bytes a row (with its filter byte).
    FastDeflate(size_t bpp, size_t row) : m_left(bpp), m_up(row) {
        static const Tables tables;
        m_t = &tables;
        m_leftCode = distanceBits(bpp);
        m_upCode = distanceBits(std::min(row, kWindow));
    }

    // The zlib stream of data into out, which holds at least bound(size) bytes; its length.
    size_t compress(const uint8_t* data, size_t size, uint8_t* out) {
        m_out = out;
        m_at = 0;
        m_acc = 0;
        m_bits = 0;
        m_out[m_at++] = 0x78;  // deflate, 32 KB window
        m_out[m_at++] = 0x01;  // fastest; the header's check
        put(1 | (1 << 1), 3);  // the last block, of fixed codes
        size_t i = 0;
        while (i < size) {
            size_t most = std::min<size_t>(258, size - i);
            size_t left = i >= m_left ? same(data + i, data + i - m_left, most) : 0;
            size_t up = i >= m_up && m_up <= kWindow ? same(data + i, data + i - m_up, most) : 0;
            if (left >= 3 || up >= 3) {
                bool fromUp = up > left;
                size_t n = fromUp ? up : left;
                const Code& length = m_t->length[n];
                const Code& distance = fromUp ? m_upCode : m_leftCode;
                put(length.bits | (distance.bits << length.count), length.count + distance.count);
                i += n;
                continue;
            }
            const Code& literal = m_t->literal[data[i]];
            put(literal.bits, literal.count);
            ++i;
        }
        put(m_t->literal[256].bits, m_t->literal[256].count);  // the block's end
        if (m_bits > 0) {
            std::memcpy(m_out + m_at, &m_acc, 8);
            m_at += size_t(m_bits + 7) / 8;
        }
        uint32_t sum = libdeflate_adler32(1, data, size);
        for (int k = 3; k >= 0; --k) m_out[m_at++] = uint8_t(sum >> (8 * k));
        return m_at;
    }

    // Room enough for any input of size bytes: nine bits a byte at most, and the ends.
    static size_t bound(size_t size) { return size / 8 * 9 + 64; }

private:
    struct Code {
        uint32_t bits = 0;  // in the order they are written, first bit lowest
        int count = 0;
    };
    static uint32_t reversed(uint32_t code, int count) {
        uint32_t r = 0;
        for (int k = 0; k < count; ++k) r |= ((code >> k) & 1u) << (count - 1 - k);
        return r;
    }
    struct Tables {
        Code literal[288];
        Code length[259];  // the length code and its extra bits, for lengths 3 to 258
        Tables() {
            for (uint32_t v = 0; v < 288; ++v) {
                if (v < 144) literal[v] = {reversed(0x30 + v, 8), 8};
                else if (v < 256) literal[v] = {reversed(0x190 + v - 144, 9), 9};
                else if (v < 280) literal[v] = {reversed(v - 256, 7), 7};
                else literal[v] = {reversed(0xc0 + v - 280, 8), 8};
            }
            static const int base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
            static const int extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
            for (int n = 3; n <= 258; ++n) {
                int k = 28;
                while (base[k] > n) --k;
                const Code& sym = literal[257 + k];
                length[n] = {sym.bits | (uint32_t(n - base[k]) << sym.count), sym.count + extra[k]};
            }
        }
    };
    static Code distanceBits(size_t d) {
        static const int base[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                     193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        int k = 29;
        while (size_t(base[k]) > d) --k;
        int extra = k < 4 ? 0 : k / 2 - 1;
        return {reversed(uint32_t(k), 5) | (uint32_t(d - size_t(base[k])) << 5), 5 + extra};
    }
    // How many of the first most bytes at a and b agree.
    static size_t same(const uint8_t* a, const uint8_t* b, size_t most) {
        size_t n = 0;
        for (; n + 8 <= most; n += 8) {
            uint64_t x, y;
            std::memcpy(&x, a + n, 8);
            std::memcpy(&y, b + n, 8);
            if (x != y) return n + size_t(__builtin_ctzll(x ^ y)) / 8;
        }
        while (n < most && a[n] == b[n]) ++n;
        return n;
    }
    void put(uint32_t bits, int count) {
        m_acc |= uint64_t(bits) << m_bits;
        m_bits += count;
        if (m_bits >= 32) {
            std::memcpy(m_out + m_at, &m_acc, 4);  // little-endian: the first bits first
            m_at += 4;
            m_acc >>= 32;
            m_bits -= 32;
        }
    }

    static constexpr size_t kWindow = 32768;  // how far back a copy may reach
    const Tables* m_t;
    size_t m_left, m_up;
    Code m_leftCode, m_upCode;
    uint8_t* m_out = nullptr;
    size_t m_at = 0;
    uint64_t m_acc = 0;
    int m_bits = 0;
};

}  // namespace

bool writePng(const std::string& path, SDL_Surface* rgba, PngAlpha alpha, std::string* error) {
    if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        if (error) *error = "not an RGBA picture";
        return false;
    }
    const bool keep = alpha == PngAlpha::Keep;
    const size_t w = size_t(rgba->w), h = size_t(rgba->h), channels = keep ? 4 : 3;
    // The rows as the format has them: each after its filter byte (none), its pixels packed
    // (one spare byte at the end: a pixel is copied whole and the next one overwrites its alpha).
    const size_t rowBytes = 1 + w * channels;
    std::unique_ptr<unsigned char[]> raw(new unsigned char[rowBytes * h + 1]);
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    for (size_t y = 0; y < h; ++y) {
        const auto* src = static_cast<const unsigned char*>(rgba->pixels) + y * size_t(rgba->pitch);
        unsigned char* dst = raw.get() + y * rowBytes;
        *dst++ = 0;
        if (keep) {
            std::memcpy(dst, src, w * 4);
        } else {
            for (size_t x = 0; x < w; ++x, src += 4, dst += 3) std::memcpy(dst, src, 4);
        }
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);

    FastDeflate deflate(channels, rowBytes);
    std::unique_ptr<unsigned char[]> packed(new unsigned char[FastDeflate::bound(rowBytes * h)]);
    size_t packedSize = deflate.compress(raw.get(), rowBytes * h, packed.get());

    std::vector<unsigned char> file;
    file.reserve(packedSize + 64);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    file.insert(file.end(), signature, signature + 8);
    std::vector<unsigned char> header;
    put32(header, uint32_t(w));
    put32(header, uint32_t(h));
    header.insert(header.end(), {8, uint8_t(keep ? 6 : 2), 0, 0, 0});  // 8 bits, RGBA or RGB, deflate, no filter, no interlace
    chunk(file, "IHDR", header.data(), header.size());
    chunk(file, "IDAT", packed.get(), packedSize);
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
