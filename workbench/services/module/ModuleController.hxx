#pragma once

#include "../frame/DocumentController.hxx"
#include "ModuleDocument.hxx"

namespace workbench {

/// The view of a ModuleDocument: nothing is ever selected (getSelection is void, select takes
/// nothing) and there is nothing to copy.
class ModuleController : public DocumentController {
public:
    explicit ModuleController(const vost::Reference<ModuleDocument>& xDocument)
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
