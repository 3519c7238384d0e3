// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/Reference.hxx>
#include <vost/XMultiServiceFactory.hxx>

/// Hands `sURL` to the host's shell-execute service, which opens it in the user's browser.
/// Without that service nothing happens; a failure to open the URL is dropped, since the host
/// tells the user itself and the add-on has no message of its own. A failure to create the
/// service passes on.
void ShellExecuteUrl(const vost::OUString& sURL,
                     const vost::Reference<vost::XMultiServiceFactory>& xSMGR);
