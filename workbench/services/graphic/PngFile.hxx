// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace workbench {

/// The largest image the host loads, in either direction: a hostile file cannot make it
/// allocate more than this squared, four bytes a pixel.
inline constexpr std::uint32_t MAX_IMAGE_SIDE = 4096;
/// The largest file the host reads as an image.
inline constexpr std::uintmax_t MAX_IMAGE_FILE_SIZE = 64u * 1024u * 1024u;

/// What reading a PNG file gave: its size, or why there is none.
struct PngFile {
    enum class Outcome {
        Loaded,
        /// The file is not there, not a file, or cannot be read.
        Unreadable,
        /// The file is read but is no valid PNG image the host takes.
        Invalid,
    };
    Outcome outcome = Outcome::Invalid;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    /// Why it is not loaded.
    std::string problem;
};

/// Reads and decodes a whole PNG file with libpng, so a damaged or truncated image is found
/// here and not when it is drawn. Never raises for a bad file.
PngFile readPngFile(const std::filesystem::path& file);
/// Decodes PNG bytes as readPngFile does a file's; never Unreadable.
PngFile decodePng(std::span<const unsigned char> bytes);

} // namespace workbench
