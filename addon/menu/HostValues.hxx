// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/Reference.hxx>
#include <vost/XMultiServiceFactory.hxx>

/// What a search URL tells the page about the host. Both are read afresh on every call, so a
/// changed locale or an updated host shows in the next URL.

/// The host's locale ("vmLocale" of its L10N node), or "en-US" when it is unreadable or empty.
vost::OUString ReadHostLocale(const vost::Reference<vost::XMultiServiceFactory>& xSMGR);

/// The host's build id ("ProductBuildid" of "$(prog)/versionrc"), or "0" when "$(prog)" is
/// unknown or there is no path service.
vost::OUString ReadHostBuildId(const vost::Reference<vost::XMultiServiceFactory>& xSMGR);
