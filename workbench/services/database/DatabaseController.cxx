/*
 * Builds the database view on its document, from which it takes the host context.
 */
#include "DatabaseController.hxx"

namespace workbench {

using namespace vost;

DatabaseController::DatabaseController(const Reference<DatabaseDocument>& xDocument)
    : DocumentController(xDocument->sharedContext(), Reference<XModel>(xDocument)) {}

} // namespace workbench
