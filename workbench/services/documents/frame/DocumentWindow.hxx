// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../events/DocumentEventBroadcaster.hxx"
#include "../events/DocumentEventNames.hxx"
#include "Frame.hxx"

#include <memory>

namespace workbench {

/// A document open in its own frame, with typed handles on its view and its model for tests
/// and the workbench. Disposing the frame closes view and model; dropping the three handles
/// afterwards frees everything.
template <class Model, class View> struct DocumentWindow {
    vost::Reference<Frame> frame;
    vost::Reference<View> view;
    vost::Reference<Model> document;
};

/// Shows `xDocument` in a new view (View is made from the model) in a new frame and activates
/// the window, with the document events of a window that opens, in their order (see
/// DocumentEventNames.hxx): the host's jobs for them run meanwhile. Called on any thread: the
/// document's first event (OnCreate or OnLoadFinished, before any window has it) is sent on the
/// calling thread, the window is made and shown on the user-interface thread, which the caller
/// waits for, and so are the window's events and the jobs they run.
template <class View, class Model>
DocumentWindow<Model, View> showInNewFrame(const std::shared_ptr<HostContext>& context,
                                           const vost::Reference<Model>& xDocument,
                                           FrameOptions frameOptions = {}) {
    const bool bNew = frameOptions.origin == DocumentOrigin::New;
    const vost::Reference<vost::XModel> xModel(xDocument);
    fireDocumentEvent(xModel, bNew ? document_events::CREATE : document_events::LOAD_FINISHED, {});
    return context->userInterface.call([&] {
        DocumentWindow<Model, View> window;
        window.document = xDocument;
        window.view = new View(xDocument);
        window.document->connectController(vost::Reference<vost::XController>(window.view));
        window.frame = new Frame(context, xDocument->moduleIdentifier(), frameOptions);
        window.frame->setComponent(window.view, xDocument->moduleIdentifier());
        context->note("Frame.open", xDocument->moduleIdentifier().toUtf8());
        const vost::Reference<vost::XFrame> xFrame(window.frame);
        fireDocumentEvent(xModel, document_events::VIEW_CREATED, xFrame);
        fireDocumentEvent(xModel, bNew ? document_events::NEW : document_events::LOAD, xFrame);
        window.frame->activate();
        return window;
    });
}

} // namespace workbench
