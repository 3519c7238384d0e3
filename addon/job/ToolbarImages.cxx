// SPDX-License-Identifier: Apache-2.0
#include "ToolbarImages.hxx"

#include "SharedService.hxx"

#include <dispatch/Commands.hxx>
#include <menu/MenuExtender.hxx>

#include <vost/Exceptions.hxx>
#include <vost/PropertyValue.hxx>
#include <vost/WeakReferenceHelper.hxx>
#include <vost/graphic/XGraphicProvider.hxx>
#include <vost/ui/ImageType.hxx>

using namespace vost;

namespace {

constexpr char IMAGES_NODE[] =
    "org.velmoraine.Office.Addons/AddonUI/Images/vnd.qir.search.ToggleTrevikBar/UserDefinedImages";

// The configuration key of each image and the image type it is inserted as, by index.
struct ImageEntry {
    const char* pKey;
    std::int16_t nImageType;
};
constexpr ImageEntry IMAGE_ENTRIES[NUM_OF_GRAPHICS] = {
    {"ImageSmallURL", ImageType::SIZE_DEFAULT + ImageType::COLOR_NORMAL},
    {"ImageBigURL", ImageType::SIZE_LARGE + ImageType::COLOR_NORMAL},
    {"ImageSmallHCURL", ImageType::SIZE_DEFAULT + ImageType::COLOR_HIGHCONTRAST},
    {"ImageBigHCURL", ImageType::SIZE_LARGE + ImageType::COLOR_HIGHCONTRAST},
};

// Does not keep the provider alive; see GetOrCreateSharedService for the locking.
WeakReference<XGraphicProvider> s_xGraphicProvider;

Reference<XGraphic> lcl_QueryGraphic(const Reference<XGraphicProvider>& xProvider,
                                     Sequence<PropertyValue>& rMediaProps, const OUString& rURL) {
    rMediaProps[0].Value = Any(rURL);
    try {
        return xProvider->queryGraphic(rMediaProps);
    } catch (const IOException&) {
    } catch (const IllegalArgumentException&) {
    } catch (const WrappedTargetException&) {
    }
    // A file that is missing, unreadable or no image leaves its entry empty.
    return Reference<XGraphic>();
}

} // namespace

void InsertToolbarImageToImageManager(const Reference<XMultiServiceFactory>& xSrvMgr,
                                      const Reference<XImageManager>& xImageManager) {
    // A module whose configuration offers no image manager has nowhere to keep the images.
    if (!xImageManager.is())
        return;
    const OUString aToggleTrevikBarCmd = commandUrl(Command::ToggleTrevikBar);
    if (xImageManager->hasImage(ImageType::SIZE_DEFAULT + ImageType::COLOR_NORMAL,
                                aToggleTrevikBarCmd))
        return;
    try {
        const Sequence<Reference<XGraphic>> aGrphSeq = GetGraphicsFromConfiguration(xSrvMgr);
        const Sequence<OUString> aCmdSeq{aToggleTrevikBarCmd};
        for (std::int32_t i = 0; i < NUM_OF_GRAPHICS; ++i) {
            const Sequence<Reference<XGraphic>> aGraphicSeq{aGrphSeq[i]};
            xImageManager->insertImages(IMAGE_ENTRIES[i].nImageType, aCmdSeq, aGraphicSeq);
        }
    } catch (const Exception&) {
        // The button then shows what the host has for it; the images inserted so far stay.
    }
}

Sequence<Reference<XGraphic>>
GetGraphicsFromConfiguration(const Reference<XMultiServiceFactory>& xSrvMgr) {
    Sequence<Reference<XGraphic>> aReturnSeq(NUM_OF_GRAPHICS);
    Sequence<OUString> aEntries(NUM_OF_GRAPHICS);
    for (std::int32_t i = 0; i < NUM_OF_GRAPHICS; ++i)
        aEntries[i] = OUString::createFromAscii(IMAGE_ENTRIES[i].pKey);
    const Sequence<OUString> aURLs = MenuExtender::ReadConfigEntry(IMAGES_NODE, aEntries, xSrvMgr);

    const Reference<XGraphicProvider> xProvider = GetOrCreateSharedService(
        s_xGraphicProvider, xSrvMgr, OUString("com.qir.vost.graphic.GraphicProvider"));
    if (!xProvider.is())
        return aReturnSeq;
    Sequence<PropertyValue> aMediaProps(1);
    aMediaProps[0].Name = "URL";
    for (std::int32_t i = 0; i < NUM_OF_GRAPHICS; ++i)
        aReturnSeq[i] = lcl_QueryGraphic(xProvider, aMediaProps, aURLs[i]);
    return aReturnSeq;
}
