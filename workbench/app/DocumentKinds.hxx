// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "WorkbenchWindow.hxx"

#include <services/core/HostContext.hxx>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace workbench_app {

/// A kind of document a person can open a new window of, by the name `open` takes.
struct DocumentKind {
    std::string_view name;
    std::string_view description;
    const char* module;
};

/// Every kind `open` knows, in the order `help open` lists them.
std::span<const DocumentKind> documentKinds();
/// The kind named `name`, or nullptr.
const DocumentKind* findDocumentKind(std::string_view name);

/// A new window with a new document of `kind`. A text document holds `firstParagraph`, the
/// other kinds hold a few sample cells or shapes; the document kinds without content hold none.
WorkbenchWindow openNewDocument(const std::shared_ptr<workbench::HostContext>& context,
                                const DocumentKind& kind, const std::string& firstParagraph);

/// A window showing the text file `file` as a text document opened from disk. Raises
/// TextFileError when the file cannot be read as text.
WorkbenchWindow openTextFile(const std::shared_ptr<workbench::HostContext>& context,
                             const std::filesystem::path& file);

} // namespace workbench_app
