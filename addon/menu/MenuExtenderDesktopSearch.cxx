// SPDX-License-Identifier: Apache-2.0
// No desktop search program is known to this add-on, so its desktop operations do nothing and
// the callers fall back to web and document search.
#include "MenuExtender.hxx"

#include <vost/awt/XWindow.hxx>

using namespace vost;

bool MenuExtender::bSearchedForDesktopSearch = false;

OUString MenuExtender::querySearchKey() { return OUString(); }

void MenuExtender::SearchOnDesktop(const OUString&, Reference<XWindow>,
                                   Reference<XMultiServiceFactory>) {}

void MenuExtender::StartDownload(Reference<XWindow>, Reference<XMultiServiceFactory>) {}

bool MenuExtender::HasSearchedForDesktopSearch() { return bSearchedForDesktopSearch; }
