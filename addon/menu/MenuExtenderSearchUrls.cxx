// SPDX-License-Identifier: Apache-2.0
// The pages the add-on opens: each a template from the options, filled in for this host, and
// the web search that opens one in the browser.
#include "MenuExtender.hxx"

#include "HostValues.hxx"
#include "ShellExecuteUrl.hxx"
#include "TemplateFilling.hxx"

#include <options/PersistentOptions.hxx>

#include <vost/UriEncode.hxx>

using namespace vost;

// Turns a page template and a search term into a finished URL. The four Create functions differ
// only in the template they take from the options and in whether they pass a term;
// ReplacePlaceHolders does the filling for them, and SearchWeb hands on the search page's URL to
// be opened. Locale and build id are read on each filling, even when the template has no place for
// them.
OUString MenuExtender::ReplacePlaceHolders(const OUString& rPlaceHolderString,
                                           const OUString& rSearchWord,
                                           Reference<XMultiServiceFactory> xSMGR) {
    const OUString aLanguage = ReadHostLocale(xSMGR);
    const OUString aBuildId = ReadHostBuildId(xSMGR);
    const OUString aVersion("1.0");

    TemplateFilling aFilling(rPlaceHolderString);
    aFilling.fill("$(1)", aLanguage);
    // The term is encoded only when the template has a place for it. Escapes already in the term
    // are not honoured, so its percent signs are encoded too: "a&b 50%" goes in as
    // "a%26b%2050%25".
    if (aFilling.contains("$(2)"))
        aFilling.fill("$(2)", rtl_uriEncode(rSearchWord, ENCODETABLE, rtl_UriEncodeIgnoreEscapes,
                                            RTL_TEXTENCODING_UTF8));
    aFilling.fill("$(3)", aBuildId);
    aFilling.fill("$(4)", aVersion);
    return aFilling.result();
}

OUString MenuExtender::CreateSearchURL(const OUString& rSearchWord,
                                       Reference<XMultiServiceFactory> xSMGR) {
    return ReplacePlaceHolders(GetOrCreateOptions(xSMGR)->getSearchWebPage(), rSearchWord, xSMGR);
}

OUString MenuExtender::CreateSearchDefinitionURL(const OUString& rSearchWord,
                                                 Reference<XMultiServiceFactory> xSMGR) {
    return ReplacePlaceHolders(GetOrCreateOptions(xSMGR)->getDefinitionSearchWebPage(), rSearchWord,
                               xSMGR);
}

OUString MenuExtender::CreateStartPageURL(Reference<XMultiServiceFactory> xSMGR) {
    // There is no term here, so a "$(2)" in the template is filled with empty text.
    return ReplacePlaceHolders(GetOrCreateOptions(xSMGR)->getStartWebPage(), OUString(), xSMGR);
}

OUString MenuExtender::CreateDownloadURL(Reference<XMultiServiceFactory> xSMGR) {
    return ReplacePlaceHolders(GetOrCreateOptions(xSMGR)->getDesktopSearchWebPage(), OUString(),
                               xSMGR);
}

void MenuExtender::SearchWeb(const OUString& rSearchWord, Reference<XMultiServiceFactory> xSMGR) {
    // An empty term ends here, before the options are asked for a template.
    if (rSearchWord.isEmpty())
        return;
    ShellExecuteUrl(CreateSearchURL(rSearchWord, xSMGR), xSMGR);
}
