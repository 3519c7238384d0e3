// SPDX-License-Identifier: Apache-2.0
#include "AllowedSchemes.hxx"

#include <vost/Exceptions.hxx>
#include <vost/container/XNameAccess.hxx>

#include <algorithm>

namespace workbench {

using namespace vost;

namespace {

constexpr char CONFIGURATION_PROVIDER[] = "com.qir.vost.configuration.ConfigurationProvider";
constexpr char CONFIGURATION_ACCESS[] = "com.qir.vost.configuration.ConfigurationAccess";

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

/// The configured text; the defaults when the configuration does not have it.
OUString configuredSchemes(const Reference<XMultiServiceFactory>& xFactory) {
    const Reference<XMultiServiceFactory> xProvider(
        xFactory->createInstance(CONFIGURATION_PROVIDER), UNO_QUERY);
    if (!xProvider.is())
        return OUString(AllowedSchemes::DEFAULT_SCHEMES);
    try {
        const Reference<XNameAccess> xNode(
            xProvider->createInstanceWithArguments(
                CONFIGURATION_ACCESS, Sequence<Any>{Any(OUString(AllowedSchemes::NODE_PATH))}),
            UNO_QUERY_THROW);
        OUString schemes;
        if (xNode->getByName(AllowedSchemes::KEY) >>= schemes)
            return schemes;
    } catch (const NoSuchElementException&) {
        // A host set up without its own configuration: the node or the key is not installed.
    }
    return OUString(AllowedSchemes::DEFAULT_SCHEMES);
}

} // namespace

AllowedSchemes AllowedSchemes::read(const Reference<XMultiServiceFactory>& xFactory) {
    return AllowedSchemes(configuredSchemes(xFactory).view());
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
