// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../core/HostContext.hxx"

#include <vost/OUString.hxx>

#include <string>
#include <string_view>
#include <vector>

namespace workbench {

/// The URL schemes that the host hands to the desktop's handler. Anything else ("file:",
/// "javascript:", "data:", ...) would let a document or a setting open local files or run
/// code through the desktop, so the list is the host's configuration to decide, as other
/// settings about what the host trusts are: an administrator can change it without a new build.
class AllowedSchemes {
public:
    /// Where the list lives: blank-separated scheme names, such as "http https mailto".
    static constexpr char NODE_PATH[] = "/org.velmoraine.Setup/ShellExecute";
    static constexpr char KEY[] = "vmAllowedSchemes";
    /// What a host without that key in its configuration allows.
    static constexpr char DEFAULT_SCHEMES[] = "http https mailto";

    /// Reads the list from the host's own configuration store. A host without a configuration,
    /// or one that lacks the node or the key, gives the defaults.
    static AllowedSchemes read(const HostServices& rServices);
    explicit AllowedSchemes(std::u16string_view blankSeparatedSchemes);

    /// Whether `scheme` is on the list; as URL schemes are, ignoring ASCII case.
    bool allows(const vost::OUString& scheme) const;
    /// The list as configured, for messages.
    const vost::OUString& describe() const { return m_aText; }

private:
    vost::OUString m_aText;
    std::vector<vost::OUString> m_aSchemes;
};

} // namespace workbench
