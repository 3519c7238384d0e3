// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Any.hxx>
#include <vost/OUString.hxx>
#include <vost/Reference.hxx>

namespace vost::ui {

/// A change of a module's stored user-interface configuration, such as a toolbar reset.
struct ConfigurationEvent {
    Reference<XInterface> Source;
    Any Accessor;
    Any Element;
    Any ReplacedElement;
    /// The changed element, such as "private:resource/toolbar/standardbar".
    OUString ResourceURL;
};

} // namespace vost::ui
