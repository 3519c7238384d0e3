#pragma once

#include "WorkbenchWindow.hxx"

#include <ostream>
#include <string>

namespace workbench_app {

/// The document as a person sees it, each line after `indent`: running text with the selection
/// marked "[like this]", a bare cursor as "^" and links as "<text|url>"; other kinds show what
/// their document holds.
void drawDocument(const WorkbenchWindow& window, const std::string& indent, std::ostream& out);

} // namespace workbench_app
