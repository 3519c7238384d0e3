#pragma once

#include "../frame/DocumentController.hxx"
#include "DatabaseDocument.hxx"

namespace workbench {

/// The view of a database document: it has nothing to select and nothing to copy.
class DatabaseController : public DocumentController {
public:
    explicit DatabaseController(const vost::Reference<DatabaseDocument>& xDocument);

protected:
    vost::Any currentSelection() override { return vost::Any(); }
    bool selectObject(const vost::Any&) override { return false; }
    vost::Reference<vost::XTransferable> transferSelection() override {
        return vost::Reference<vost::XTransferable>();
    }
};

} // namespace workbench
