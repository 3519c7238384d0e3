// SPDX-License-Identifier: Apache-2.0
#include "ImageManager.hxx"

#include "../../graphic/Graphic.hxx"

#include <vost/Exceptions.hxx>

#include <string>
#include <vector>

namespace workbench {

using namespace vost;

// Keeps the images of commands in a table keyed by image type and command URL, which insertImages
// fills and hasImage and imageOf read. hasImage and insertImages report to the host first, then
// check the image type, and only then take the lock. m_aMutex guards m_aImages and is held just
// for the access to the table.
ImageManager::ImageManager(const std::shared_ptr<HostContext>& pHost) : m_pHost(pHost) {}

std::optional<StoredImage> ImageManager::imageOf(std::int16_t nImageType,
                                                 const OUString& rCommand) const {
    // The type is not checked here: an unknown one finds no entry and gives nullopt, where
    // hasImage would throw.
    const std::lock_guard<std::mutex> guard(m_aMutex);
    if (auto it = m_aImages.find(Key(nImageType, rCommand)); it != m_aImages.end())
        return it->second.image;
    return std::nullopt;
}

bool ImageManager::hasImage(std::int16_t nImageType, const OUString& aCommandURL) {
    liveHost(m_pHost)->enter("ImageManager.hasImage", {nImageType, " ", aCommandURL});
    checkImageType(nImageType);
    const std::lock_guard<std::mutex> guard(m_aMutex);
    return m_aImages.contains(Key(nImageType, aCommandURL));
}

void ImageManager::insertImages(std::int16_t nImageType,
                                const Sequence<OUString>& aCommandURLSequence,
                                const Sequence<Reference<XGraphic>>& aGraphicsSequence) {
    liveHost(m_pHost)->enter("ImageManager.insertImages", nImageType);
    checkImageType(nImageType);
    // Both sequences are read with the same index below, so their lengths must agree before either
    // loop starts.
    if (aCommandURLSequence.getLength() != aGraphicsSequence.getLength())
        throw IllegalArgumentException(
            "insertImages: " + OUString::fromUtf8(std::to_string(aCommandURLSequence.getLength())) +
                " commands but " +
                OUString::fromUtf8(std::to_string(aGraphicsSequence.getLength())) + " graphics",
            self(), 2);
    // Every entry is prepared before the table is touched. If the third of three graphics is
    // empty, the exception leaves the first two out as well.
    std::vector<Entry> entries;
    for (std::int32_t i = 0; i < aGraphicsSequence.getLength(); ++i) {
        const Reference<XGraphic>& xGraphic = aGraphicsSequence[i];
        if (!xGraphic.is())
            throw IllegalArgumentException("insertImages: the graphic for \"" +
                                               aCommandURLSequence[i] + "\" is empty",
                                           self(), 2);
        // Read without the lock: the graphic may be a component's own.
        const auto* pHostGraphic = dynamic_cast<const Graphic*>(xGraphic.get());
        // The size comes from the interface and works for any graphic, but the source URL is known
        // only for the host's own Graphic; for others it stays empty.
        entries.push_back(
            Entry{xGraphic, StoredImage{pHostGraphic ? pHostGraphic->sourceURL() : OUString(),
                                        xGraphic->getWidth(), xGraphic->getHeight()}});
    }
    const std::lock_guard<std::mutex> guard(m_aMutex);
    // An image already stored under the key is replaced, and a command listed twice keeps its last
    // graphic. Each entry is moved from once, as each index occurs once.
    for (std::int32_t i = 0; i < aCommandURLSequence.getLength(); ++i)
        m_aImages.insert_or_assign(Key(nImageType, aCommandURLSequence[i]),
                                   std::move(entries[static_cast<std::size_t>(i)]));
}

void ImageManager::checkImageType(std::int16_t nImageType) {
    using namespace vost::ImageType;
    // Tries the four sums of a size and a colour scheme: 0, 1, 4 and 5. High contrast at large
    // size is 1 + 4 = 5, while 2 or 3 matches no sum and falls through to the exception.
    for (const std::int16_t nSize : {SIZE_DEFAULT, SIZE_LARGE})
        for (const std::int16_t nColour : {COLOR_NORMAL, COLOR_HIGHCONTRAST})
            if (nImageType == nSize + nColour)
                return;
    throw IllegalArgumentException(
        "no image type " + OUString::fromUtf8(std::to_string(nImageType)) +
            ": a size (0 default, 1 large) plus a colour scheme (0 normal, 4 high contrast)",
        self(), 0);
}

Reference<XInterface> ImageManager::self() {
    return Reference<XInterface>(static_cast<XImageManager*>(this));
}

} // namespace workbench
