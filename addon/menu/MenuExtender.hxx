// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/Reference.hxx>
#include <vost/Sequence.hxx>
#include <vost/XMultiServiceFactory.hxx>
#include <vost/ui/ContextMenuExecuteEvent.hxx>

#include <cstdint>

namespace vost {
struct XFrame;
struct XSelectionSupplier;
struct XTextRange;
struct XWindow;
} // namespace vost

/// Static operations shared by the dispatch, toolbar and menu code: reading configuration
/// entries, composing and opening search URLs, and taking the selected text.
class MenuExtender {
public:
    MenuExtender() = delete;

    /// The string values of `rEntries` under `rNode`, one per name; empty where unreadable.
    static vost::Sequence<vost::OUString>
    ReadConfigEntry(const vost::OUString& rNode, const vost::Sequence<vost::OUString>& rEntries,
                    vost::Reference<vost::XMultiServiceFactory> xSMGR);

    /// Fills "$(1)" locale, "$(2)" encoded term, "$(3)" build id and "$(4)" version.
    static vost::OUString ReplacePlaceHolders(const vost::OUString& rPlaceHolderString,
                                              const vost::OUString& rSearchWord,
                                              vost::Reference<vost::XMultiServiceFactory> xSMGR);
    static vost::OUString CreateSearchURL(const vost::OUString& rSearchWord,
                                          vost::Reference<vost::XMultiServiceFactory> xSMGR);
    static vost::OUString
    CreateSearchDefinitionURL(const vost::OUString& rSearchWord,
                              vost::Reference<vost::XMultiServiceFactory> xSMGR);
    static vost::OUString CreateStartPageURL(vost::Reference<vost::XMultiServiceFactory> xSMGR);
    static vost::OUString CreateDownloadURL(vost::Reference<vost::XMultiServiceFactory> xSMGR);

    /// Opens the web search for the term in the user's browser.
    static void SearchWeb(const vost::OUString& rSearchWord,
                          vost::Reference<vost::XMultiServiceFactory> xSMGR);

    /// Desktop search: no such program exists here, so these have no effect.
    static vost::OUString querySearchKey();
    static void SearchOnDesktop(const vost::OUString& rSearchWord,
                                vost::Reference<vost::XWindow> xParent,
                                vost::Reference<vost::XMultiServiceFactory> xSMGR);
    static void StartDownload(vost::Reference<vost::XWindow> xWindow,
                              vost::Reference<vost::XMultiServiceFactory> xSMGR);
    static bool HasSearchedForDesktopSearch();

    /// The selected text, or the word under an empty cursor (then `xSelRange` is that word).
    static vost::OUString
    GetSelectedText(vost::Reference<vost::XFrame> xFrame,
                    vost::Reference<vost::XSelectionSupplier> xSelectionSupplier,
                    vost::Reference<vost::XTextRange>& xSelRange);

    /// Puts the search submenu and a separator at the top of the event's menu. A host failure
    /// while entries are made or inserted ends the insertion and keeps what was inserted; true
    /// in every case that returns.
    static bool InsertMenuEntries(const vost::ContextMenuExecuteEvent& rEvent,
                                  const vost::Reference<vost::XMultiServiceFactory>& xSMGR);

    /// Asks `aMsgText` in the host toolkit's modal Yes/No box over `rWindow`, titled with the
    /// host's product name and version, and returns the button chosen as the toolkit gives it;
    /// -1 when no box could be shown (no parent, no toolkit, no query box). Only a failure to
    /// read the title is dropped (the title lacks what was not read); others pass on.
    static std::int16_t ShowQueryBox(const vost::Reference<vost::XWindow>& rWindow,
                                     const vost::OUString& aMsgText,
                                     vost::Reference<vost::XMultiServiceFactory> xSMGR);

    /// The ASCII characters copied unchanged into a URL; all others are percent-encoded.
    static const bool ENCODETABLE[128];

private:
    static bool bSearchedForDesktopSearch;
};
