// The pages the add-on opens: each a template from the options, filled in for this host.
#include "MenuExtender.hxx"

#include <options/PersistentOptions.hxx>

using namespace vost;

// Builds the add-on's URLs by reading a page template from the shared options and passing it
// through ReplacePlaceHolders. The options are read on each call, so a changed template takes
// effect with the next URL. An option that cannot be read gives an empty template, and therefore
// an empty URL.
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
    // There is no search term here, so a "$(2)" in the template is replaced by nothing.
    return ReplacePlaceHolders(GetOrCreateOptions(xSMGR)->getStartWebPage(), OUString(), xSMGR);
}

OUString MenuExtender::CreateDownloadURL(Reference<XMultiServiceFactory> xSMGR) {
    return ReplacePlaceHolders(GetOrCreateOptions(xSMGR)->getDesktopSearchWebPage(), OUString(),
                               xSMGR);
}
