// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>
#include <vost/Sequence.hxx>
#include <vost/XMultiServiceFactory.hxx>
#include <vost/graphic/XGraphic.hxx>
#include <vost/ui/XImageManager.hxx>

#include <cstdint>

/// The toggle command's images: normal and large size, each in normal and high contrast.
inline constexpr std::int32_t NUM_OF_GRAPHICS = 4;

/// Gives the toggle command its images from the add-on's image configuration, unless the image
/// manager has its default-size, normal-colour image already. A failure while reading or
/// inserting them is dropped and leaves the later types out; one from `hasImage` passes on.
void InsertToolbarImageToImageManager(const vost::Reference<vost::XMultiServiceFactory>& xSrvMgr,
                                      const vost::Reference<vost::XImageManager>& xImageManager);

/// The four configured images in the order small, big, small high-contrast, big high-contrast;
/// an entry is empty where its URL gives no graphic.
vost::Sequence<vost::Reference<vost::XGraphic>>
GetGraphicsFromConfiguration(const vost::Reference<vost::XMultiServiceFactory>& xSrvMgr);
