// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/ui/XImageManager.hxx>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace workbench {

/// What a command's image is, as the host shows it.
struct StoredImage {
    /// Where the graphic was loaded from; empty for a graphic the host did not load itself.
    vost::OUString sourceURL;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// The images of one module's commands, one per image type (a size plus a colour scheme:
/// 0, 1, 4 or 5). Kept in memory for the host's run. Operations "ImageManager.<operation>".
class ImageManager : public vost::WeakImplHelper1<vost::XImageManager> {
public:
    explicit ImageManager(const std::shared_ptr<HostContext>& pHost);

    /// The image the command has for the type, if any.
    std::optional<StoredImage> imageOf(std::int16_t nImageType,
                                       const vost::OUString& rCommand) const;

    /// Raises IllegalArgumentException for an image type that is none of the four.
    bool hasImage(std::int16_t nImageType, const vost::OUString& aCommandURL) override;
    /// All or nothing: raises IllegalArgumentException, and changes nothing, for an image type
    /// that is none of the four, sequences of different lengths, or an empty graphic (the host
    /// cannot show nothing as an image). A command that has an image of the type gets the new one.
    void
    insertImages(std::int16_t nImageType, const vost::Sequence<vost::OUString>& aCommandURLSequence,
                 const vost::Sequence<vost::Reference<vost::XGraphic>>& aGraphicsSequence) override;

private:
    struct Entry {
        vost::Reference<vost::XGraphic> graphic;
        StoredImage image;
    };
    using Key = std::pair<std::int16_t, vost::OUString>;

    void checkImageType(std::int16_t nImageType);
    vost::Reference<vost::XInterface> self();

    const std::weak_ptr<HostContext> m_pHost;
    /// Guards the images, which jobs on any thread read and insert.
    mutable std::mutex m_aMutex;
    std::map<Key, Entry> m_aImages;
};

} // namespace workbench
