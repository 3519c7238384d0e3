// SPDX-License-Identifier: Apache-2.0
// Feeds arbitrary bytes to the host's PNG decoder, and as a file of the installed add-on to
// the graphic provider, as the add-on's toolbar images are loaded. What must hold:
// - the decoder answers every input, never crashes, and gives the same answer twice;
// - an image it loads is within the size it takes and has the size the file's header states;
// - the provider gives a graphic of that size exactly for an image the decoder loads, and for
//   anything else raises the one exception it promises (WrappedTargetException), naming the
//   URL.
#include <services/core/HostContext.hxx>
#include <services/graphic/GraphicProvider.hxx>
#include <services/graphic/PngFile.hxx>

#include <vost/Exceptions.hxx>
#include <vost/PropertyValue.hxx>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <span>
#include <string>

namespace {

constexpr char FUZZED_IMAGE[] = "fuzzed.png";

void check(bool bHolds) {
    if (!bHolds)
        std::abort();
}

/// The provider of a host whose add-on data folder holds the fuzzed image.
struct ProviderHost {
    ProviderHost() {
        std::string folder = (std::filesystem::temp_directory_path() / "fuzz-png-XXXXXX");
        if (!mkdtemp(folder.data()))
            std::abort();
        workbench::HostSetup setup;
        setup.addonDataDir = folder;
        context = std::make_shared<workbench::HostContext>(setup);
        provider = new workbench::GraphicProvider(context);
    }
    std::filesystem::path image() const { return context->setup.addonDataDir / FUZZED_IMAGE; }

    std::shared_ptr<workbench::HostContext> context;
    vost::Reference<workbench::GraphicProvider> provider;
};

ProviderHost& providerHost() {
    static ProviderHost s_aHost;
    return s_aHost;
}

std::uint32_t bigEndianAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return std::uint32_t{bytes[offset]} << 24 | std::uint32_t{bytes[offset + 1]} << 16 |
           std::uint32_t{bytes[offset + 2]} << 8 | std::uint32_t{bytes[offset + 3]};
}

void checkDecoded(const workbench::PngFile& png, std::span<const std::uint8_t> bytes) {
    switch (png.outcome) {
    case workbench::PngFile::Outcome::Loaded:
        check(png.width != 0 && png.height != 0 && png.width <= workbench::MAX_IMAGE_SIDE &&
              png.height <= workbench::MAX_IMAGE_SIDE && png.problem.empty());
        // The signature, the IHDR chunk's length and name, then its width and height.
        check(bytes.size() >= 24 && png.width == bigEndianAt(bytes, 16) &&
              png.height == bigEndianAt(bytes, 20));
        break;
    case workbench::PngFile::Outcome::Invalid:
        check(!png.problem.empty());
        break;
    case workbench::PngFile::Outcome::Unreadable:
        std::abort();
    }
}

void checkProvided(const workbench::PngFile& png, std::span<const std::uint8_t> bytes) {
    ProviderHost& rHost = providerHost();
    std::ofstream(rHost.image(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const vost::OUString aURL = vost::OUString::createFromAscii("$(addon)/fuzzed.png");
    vost::PropertyValue aProperty;
    aProperty.Name = vost::OUString::createFromAscii("URL");
    aProperty.Value = vost::Any(aURL);
    try {
        const vost::Reference<vost::XGraphic> xGraphic =
            rHost.provider->queryGraphic(vost::Sequence<vost::PropertyValue>{aProperty});
        check(png.outcome == workbench::PngFile::Outcome::Loaded && xGraphic.is() &&
              xGraphic->getWidth() == static_cast<std::int32_t>(png.width) &&
              xGraphic->getHeight() == static_cast<std::int32_t>(png.height));
    } catch (const vost::WrappedTargetException& e) {
        check(png.outcome == workbench::PngFile::Outcome::Invalid && e.Message.indexOf(aURL) >= 0);
    }
    rHost.context->journal.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const workbench::PngFile png = workbench::decodePng(bytes);
    checkDecoded(png, bytes);
    const workbench::PngFile again = workbench::decodePng(bytes);
    check(again.outcome == png.outcome && again.width == png.width && again.height == png.height &&
          again.problem == png.problem);
    checkProvided(png, bytes);
    return 0;
}
