// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>

namespace workbench {

/// The template of an OpenSearch description's Url in the add-on's form: "{searchTerms}"
/// becomes "$(2)" and "{language}" "$(1)"; an optional parameter ("{startPage?}") is dropped,
/// in the query together with its "name=value" pair. Nothing, with `problem` set, for a
/// template that is not http or https, has no {searchTerms} (or more than one), needs a
/// parameter the add-on cannot fill, puts the term outside the query or holds a "$(" of its
/// own; the result is always one that searchTemplateProblem accepts.
std::optional<std::string> addonTemplateOf(const std::string& openSearchTemplate,
                                           std::string& problem);

} // namespace workbench
