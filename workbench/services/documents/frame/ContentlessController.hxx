// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "DocumentController.hxx"

namespace workbench {

/// The view of a document that holds nothing a view could select (a database document, and
/// the kinds known only by their module): getSelection is void, select takes nothing and
/// there is nothing to copy.
class ContentlessController : public DocumentController {
public:
    /// `xDocument` is any model of this host over XModel.
    template <class Model>
    explicit ContentlessController(const vost::Reference<Model>& xDocument)
        : DocumentController(xDocument->sharedContext(), vost::Reference<vost::XModel>(xDocument)) {
    }

protected:
    vost::Any currentSelection() override { return vost::Any(); }
    bool selectObject(const vost::Any&) override { return false; }
    vost::Reference<vost::XTransferable> transferSelection() override {
        return vost::Reference<vost::XTransferable>();
    }
};

} // namespace workbench
