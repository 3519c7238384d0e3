// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/util/URL.hxx>

namespace workbench {

/// Splits a command URL such as ".kiv:SetHyperlink" or "vnd.qir.search:SearchOnWeb?x#y" into
/// the URL record the host hands to dispatch objects: Protocol up to and with the first ':',
/// Path up to '?' or '#', then Arguments and Mark; Main is the URL without them. Command URLs
/// have no server part, so User, Password, Server and Port stay empty. A text without ':' has
/// no protocol and is all path.
vost::URL parseCommandUrl(const vost::OUString& rComplete);

} // namespace workbench
