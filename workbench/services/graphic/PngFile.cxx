// SPDX-License-Identifier: Apache-2.0
#include "PngFile.hxx"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <variant>
#include <vector>

namespace workbench {

namespace {

// Checks that a file is a PNG image within the host's limits and reports its width and height.
// lcl_readBytes takes the whole file into memory and decodePng runs libpng over those bytes; a
// failure at either step comes back as a PngFile of size 0x0 with a problem text. Each limit is
// tested before the memory it bounds is allocated: file size before reading, image sides before
// decoding. The decoded pixels are dropped on return.
PngFile lcl_failed(PngFile::Outcome outcome, std::string problem) {
    return PngFile{outcome, 0, 0, std::move(problem)};
}

/// The file's bytes, or why they cannot be had.
std::variant<std::vector<unsigned char>, PngFile> lcl_readBytes(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error)
        return lcl_failed(PngFile::Outcome::Unreadable, error.message());
    // Settled before the file is opened, since opening a pipe could block and a directory has no
    // bytes to read.
    if (!std::filesystem::is_regular_file(status))
        return lcl_failed(PngFile::Outcome::Unreadable, "it is no regular file");
    const std::uintmax_t nSize = std::filesystem::file_size(file, error);
    if (error)
        return lcl_failed(PngFile::Outcome::Unreadable, error.message());
    if (nSize > MAX_IMAGE_FILE_SIZE)
        return lcl_failed(PngFile::Outcome::Invalid, "the file is larger than " +
                                                         std::to_string(MAX_IMAGE_FILE_SIZE) +
                                                         " bytes");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return lcl_failed(PngFile::Outcome::Unreadable, std::strerror(errno));
    std::vector<unsigned char> bytes(static_cast<std::size_t>(nSize));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Fewer bytes than file_size gave means the file shrank meanwhile or a read failed.
    if (static_cast<std::uintmax_t>(in.gcount()) != nSize)
        return lcl_failed(PngFile::Outcome::Unreadable, "it could not be read to its end");
    return bytes;
}

} // namespace

// libpng's simplified reader keeps its own error handling (its setjmp) inside and reports
// through `image.message`, so no jump ever crosses this code.
PngFile decodePng(std::span<const unsigned char> bytes) {
    png_image image;
    // libpng needs the structure zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return lcl_failed(PngFile::Outcome::Invalid,
                          std::string("not a PNG image: ") + image.message);
    // Just the header has been parsed so far, so an oversized image costs no pixel buffer. A side
    // of exactly 4096 passes.
    if (image.width == 0 || image.height == 0 || image.width > MAX_IMAGE_SIDE ||
        image.height > MAX_IMAGE_SIDE) {
        const std::string size = std::to_string(image.width) + "x" + std::to_string(image.height);
        // Leaving between the begin and finish calls bypasses libpng's own cleanup, so its state
        // is freed here.
        png_image_free(&image);
        return lcl_failed(PngFile::Outcome::Invalid, "the image is " + size + " pixels; at most " +
                                                         std::to_string(MAX_IMAGE_SIDE) +
                                                         " a side are taken");
    }
    image.format = PNG_FORMAT_RGBA;
    // Four bytes a pixel: 16x16 takes 1024 bytes, and 4096x4096, the largest accepted, takes
    // 67108864.
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return lcl_failed(PngFile::Outcome::Invalid,
                          std::string("a damaged PNG image: ") + image.message);
    return PngFile{PngFile::Outcome::Loaded, image.width, image.height, {}};
}

PngFile readPngFile(const std::filesystem::path& file) {
    auto bytes = lcl_readBytes(file);
    if (PngFile* pFailed = std::get_if<PngFile>(&bytes))
        return std::move(*pFailed);
    return decodePng(std::get<std::vector<unsigned char>>(bytes));
}

} // namespace workbench
