// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "OpenedDocument.hxx"
#include "SessionOptions.hxx"

#include <services/core/HostContext.hxx>

#include <functional>
#include <memory>
#include <string>

namespace workbench_session {

/// Opens what a session starts with: the options' files, or else the default document. Each
/// opened one goes to `opened`; a file that cannot be opened, or that the host fails to show, to
/// `failed` with what a person is told (naming the file and why; as the file and the host
/// gave it, for the front-end to make visible). Returns how many failed.
std::size_t openStartDocuments(const SessionOptions& options,
                               const std::shared_ptr<workbench::HostContext>& context,
                               const std::function<void(OpenedDocument)>& opened,
                               const std::function<void(const std::string& problem)>& failed);

} // namespace workbench_session
