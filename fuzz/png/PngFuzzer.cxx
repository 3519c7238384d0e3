// Feeds arbitrary bytes to the host's PNG decoder: it must answer every input, never crash,
// and load only images within the size it takes.
#include <services/graphic/PngFile.hxx>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const workbench::PngFile png = workbench::decodePng({data, size});
    switch (png.outcome) {
    case workbench::PngFile::Outcome::Loaded:
        if (png.width == 0 || png.height == 0 || png.width > workbench::MAX_IMAGE_SIDE ||
            png.height > workbench::MAX_IMAGE_SIDE || !png.problem.empty())
            std::abort();
        break;
    case workbench::PngFile::Outcome::Invalid:
        if (png.problem.empty())
            std::abort();
        break;
    case workbench::PngFile::Outcome::Unreadable:
        std::abort();
    }
    return 0;
}
