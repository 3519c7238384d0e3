// SPDX-License-Identifier: Apache-2.0
#include "HostImages.hxx"

#include "QtText.hxx"

#include <services/graphic/GraphicUrl.hxx>
#include <services/ui/uiconfig/ImageManager.hxx>
#include <services/ui/uiconfig/ModuleUIConfigurations.hxx>
#include <services/ui/uiconfig/UIConfigurationManager.hxx>

namespace workbench_desktop {

namespace {

/// The small image in normal colours: what a toolbar of the usual size shows.
constexpr std::int16_t SMALL_IMAGE = 0;

} // namespace

// Finds a command's icon by going from the module's configuration manager to its image manager,
// then from the stored image's URL to a file; a missing link on the way ends in an empty QIcon.
QIcon commandIcon(const std::shared_ptr<workbench::HostContext>& context, const std::string& module,
                  const vost::OUString& command) {
    const auto xManager = workbench::ModuleUIConfigurations::of(*context).managerOf(
        context, vost::OUString::fromUtf8(module));
    const auto xImages = xManager.is() ? xManager->getImageManager() : nullptr;
    // imageOf() is called on the concrete class; the cast gives null for a null or differently
    // implemented manager, and xImages holds the object while the raw pointer is used.
    const auto* pImages = dynamic_cast<const workbench::ImageManager*>(xImages.get());
    const auto image = pImages ? pImages->imageOf(SMALL_IMAGE, command) : std::nullopt;
    if (!image)
        return {};
    const workbench::GraphicFile file =
        workbench::resolveGraphicUrl(image->sourceURL, context->setup.addonDataDir);
    if (file.file.empty())
        return {};
    return QIcon(QString::fromStdString(file.file.string()));
}

} // namespace workbench_desktop
