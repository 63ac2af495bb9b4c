/*
 * Encodes a 32-bit surface through libpng one row at a time, reordering each pixel into RGBA
 * bytes, and answers true only once the file has also closed without error.
 */
#include "bake/PngFile.h"

#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <iostream>
#include <vector>

bool PngFile::Write(SDL_Surface* surface, const std::string& path) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        std::cerr << "bake_art: cannot write " << path << "\n";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports a failure by jumping back here; only plain data lives across it.
    std::vector<png_byte> row(static_cast<size_t>(surface->w) * 4);
    // A null info also covers a failed png, and it is tested first because png_jmpbuf needs a live
    // png.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        std::cerr << "bake_art: cannot encode " << path << "\n";
        return false;
    }
    png_init_io(png, out);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w), static_cast<png_uint_32>(surface->h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may exceed w * 4, so the row's offset is added to a byte
        // pointer before the cast to pixels.
        const auto* src =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const uint32_t p = src[x];  // native-endian 0xAARRGGBB
            png_byte* out = &row[static_cast<size_t>(x) * 4];
            // Alpha moves from the top byte to the last: 0x80FF4020 becomes FF 40 20 80.
            out[0] = static_cast<png_byte>(p >> 16);
            out[1] = static_cast<png_byte>(p >> 8);
            out[2] = static_cast<png_byte>(p);
            out[3] = static_cast<png_byte>(p >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // stdio may hold the last bytes back until the close, so a full disk can show up only here.
    const bool closed = std::fclose(out) == 0;
    if (!closed) std::cerr << "bake_art: cannot finish " << path << "\n";
    return closed;
}
