// SPDX-License-Identifier: Apache-2.0
#include "AllowedSchemes.hxx"

#include "../configuration/ConfigurationStore.hxx"

#include <algorithm>

namespace workbench {

using namespace vost;

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

/// The configured text; the defaults when there is no configuration or it does not have the key.
OUString configuredSchemes(const ConfigurationStore* pStore) {
    const NodePath node = *parseNodePath(AllowedSchemes::NODE_PATH);
    if (!pStore || !pStore->hasNode(node) ||
        pStore->elementKind(node, AllowedSchemes::KEY) != ConfigurationStore::ElementKind::Property)
        return OUString(AllowedSchemes::DEFAULT_SCHEMES);
    OUString schemes;
    if (pStore->value(node, AllowedSchemes::KEY) >>= schemes)
        return schemes;
    return OUString(AllowedSchemes::DEFAULT_SCHEMES);
}

} // namespace

AllowedSchemes AllowedSchemes::read(const HostServices& rServices) {
    // Read directly, not through the service manager: the host's own setting is no call of a
    // component, so it is neither journaled nor made to fail by a fault armed for one.
    const std::shared_ptr<const ConfigurationStore> store = rServices.configuration.lock();
    return AllowedSchemes(configuredSchemes(store.get()).view());
}

AllowedSchemes::AllowedSchemes(std::u16string_view blankSeparatedSchemes)
    : m_aText(blankSeparatedSchemes) {
    auto it = blankSeparatedSchemes.begin();
    while (it != blankSeparatedSchemes.end()) {
        const auto begin = std::find_if_not(it, blankSeparatedSchemes.end(), isBlank);
        it = std::find_if(begin, blankSeparatedSchemes.end(), isBlank);
        if (begin != it)
            m_aSchemes.emplace_back(std::u16string_view(&*begin, std::size_t(it - begin)));
    }
}

bool AllowedSchemes::allows(const OUString& scheme) const {
    return std::any_of(m_aSchemes.begin(), m_aSchemes.end(), [&scheme](const OUString& allowed) {
        return allowed.equalsIgnoreAsciiCase(scheme);
    });
}

} // namespace workbench
