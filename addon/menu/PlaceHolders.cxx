// Filling a page template: "$(1)" the host's locale, "$(2)" the encoded search term, "$(3)"
// the host's build id, "$(4)" the version. Nothing is cached, so a changed locale or an
// updated host shows in the next URL.
#include "MenuExtender.hxx"

#include <vost/Bootstrap.hxx>
#include <vost/Exceptions.hxx>
#include <vost/OUStringBuffer.hxx>
#include <vost/UriEncode.hxx>
#include <vost/util/XStringSubstitution.hxx>

#include <algorithm>
#include <memory>
#include <vector>

using namespace vost;

namespace {

OUString lcl_ReadLocale(const Reference<XMultiServiceFactory>& xSMGR) {
    const Sequence<OUString> aValues = MenuExtender::ReadConfigEntry(
        "/org.velmoraine.Setup/L10N/", Sequence<OUString>{"vmLocale"}, xSMGR);
    if (aValues.getLength() > 0 && !aValues[0].isEmpty())
        return aValues[0];
    return "en-US";
}

OUString lcl_ReadBuildId(const Reference<XMultiServiceFactory>& xSMGR) {
    OUString aBuildId("0");
    // Like the locale reader: without a service manager there is nothing to ask.
    if (!xSMGR.is())
        return aBuildId;
    const Reference<XStringSubstitution> xSubstitution(
        xSMGR->createInstance("com.qir.vost.util.PathSubstitution"), UNO_QUERY);
    if (!xSubstitution.is())
        return aBuildId;
    try {
        const OUString aVersionIniPath =
            xSubstitution->substituteVariables("$(prog)/versionrc", true);
        // An empty path means the host's own default settings (the null handle).
        const std::unique_ptr<BootstrapSettings, void (*)(rtlBootstrapHandle)> xSettings(
            aVersionIniPath.isEmpty() ? nullptr : rtl_bootstrap_args_open(aVersionIniPath),
            &rtl_bootstrap_args_close);
        rtl_bootstrap_get_from_handle(xSettings.get(), "ProductBuildid", aBuildId, nullptr);
    } catch (const NoSuchElementException&) {
        // "$(prog)" is unknown to this host: the URL goes out with the build id "0".
    }
    return aBuildId;
}

/// Replaces the first occurrence of each placeholder in a template. Occurrences are looked
/// for in the template only, never in values already filled in, so a search term that
/// contains "$(3)" reaches the page as typed.
class TemplateFilling {
public:
    explicit TemplateFilling(const OUString& rTemplate) : m_rTemplate(rTemplate) {}

    bool contains(const OUString& rPlaceHolder) const {
        return m_rTemplate.indexOf(rPlaceHolder) >= 0;
    }
    void fill(const OUString& rPlaceHolder, const OUString& rValue) {
        const std::int32_t nPos = m_rTemplate.indexOf(rPlaceHolder);
        if (nPos >= 0)
            m_aFills.push_back({nPos, rPlaceHolder.getLength(), rValue});
    }
    OUString result() {
        // Different placeholders never overlap: each starts with "$(" and ends with ")".
        std::sort(m_aFills.begin(), m_aFills.end(),
                  [](const Fill& a, const Fill& b) { return a.nPos < b.nPos; });
        OUStringBuffer aResult(m_rTemplate.getLength());
        std::int32_t nDone = 0;
        for (const Fill& rFill : m_aFills) {
            aResult.append(m_rTemplate.view().substr(static_cast<std::size_t>(nDone),
                                                     static_cast<std::size_t>(rFill.nPos - nDone)));
            aResult.append(rFill.aValue);
            nDone = rFill.nPos + rFill.nLength;
        }
        aResult.append(m_rTemplate.view().substr(static_cast<std::size_t>(nDone)));
        return aResult.makeStringAndClear();
    }

private:
    struct Fill {
        std::int32_t nPos;
        std::int32_t nLength;
        OUString aValue;
    };
    const OUString& m_rTemplate;
    std::vector<Fill> m_aFills;
};

} // namespace

OUString MenuExtender::ReplacePlaceHolders(const OUString& rPlaceHolderString,
                                           const OUString& rSearchWord,
                                           Reference<XMultiServiceFactory> xSMGR) {
    const OUString aLanguage = lcl_ReadLocale(xSMGR);
    const OUString aBuildId = lcl_ReadBuildId(xSMGR);
    const OUString aVersion("1.0");

    TemplateFilling aFilling(rPlaceHolderString);
    aFilling.fill("$(1)", aLanguage);
    if (aFilling.contains("$(2)"))
        aFilling.fill("$(2)", rtl_uriEncode(rSearchWord, ENCODETABLE, rtl_UriEncodeIgnoreEscapes,
                                            RTL_TEXTENCODING_UTF8));
    aFilling.fill("$(3)", aBuildId);
    aFilling.fill("$(4)", aVersion);
    return aFilling.result();
}
