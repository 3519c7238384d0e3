// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/documents/frame/ComponentListeners.hxx>
#include <services/documents/frame/ListenerList.hxx>

#include <vost/WeakImplHelper.hxx>
#include <vost/frame/XController.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/view/XSelectionSupplier.hxx>

#include <vector>

namespace dispatch_test {

/// A text view that tells its selection listeners at once, also from inside a listener's call,
/// as a host may do; and that can be told to fail after it took a listener. The stand-in
/// host's own views never recurse, so the add-on's guards against both are tested here. The
/// selection and the document are a real view's.
class SynchronousView : public vost::WeakImplHelper2<vost::XController, vost::XSelectionSupplier> {
public:
    SynchronousView(vost::Reference<vost::XModel> xModel,
                    vost::Reference<vost::XSelectionSupplier> xRealView)
        : m_xModel(std::move(xModel)), m_xRealView(std::move(xRealView)) {}

    /// Tells every listener, right now, that the selection changed. It keeps no reference of
    /// its own to a listener while telling it: a listener that unregisters itself must keep
    /// itself alive.
    void announce();

    std::vector<vost::Reference<vost::XSelectionChangeListener>> listeners;
    /// Makes addSelectionChangeListener raise after it took the listener.
    bool bFailOnAdd = false;

    void dispose() override { listeners.clear(); }
    void addEventListener(const vost::Reference<vost::XEventListener>&) override {}
    void removeEventListener(const vost::Reference<vost::XEventListener>&) override {}
    vost::Reference<vost::XFrame> getFrame() override { return {}; }
    vost::Reference<vost::XModel> getModel() override { return m_xModel; }

    bool select(const vost::Any& aSelection) override { return m_xRealView->select(aSelection); }
    vost::Any getSelection() override { return m_xRealView->getSelection(); }
    void addSelectionChangeListener(
        const vost::Reference<vost::XSelectionChangeListener>& xListener) override;
    void removeSelectionChangeListener(
        const vost::Reference<vost::XSelectionChangeListener>& xListener) override;

private:
    vost::Reference<vost::XModel> m_xModel;
    vost::Reference<vost::XSelectionSupplier> m_xRealView;
};

/// A frame that shows a SynchronousView.
class SynchronousViewFrame : public vost::WeakImplHelper1<vost::XFrame> {
public:
    explicit SynchronousViewFrame(vost::Reference<SynchronousView> xView)
        : m_xView(std::move(xView)) {}

    void dispose() override;
    void addEventListener(const vost::Reference<vost::XEventListener>& xListener) override {
        m_aListeners.add(xListener);
    }
    void removeEventListener(const vost::Reference<vost::XEventListener>& xListener) override {
        m_aListeners.remove(xListener);
    }
    vost::Reference<vost::XWindow> getContainerWindow() override { return {}; }
    vost::Reference<vost::XController> getController() override { return m_xView.get(); }
    void
    addFrameActionListener(const vost::Reference<vost::XFrameActionListener>& xListener) override {
        m_aFrameActionListeners.add(xListener);
    }
    void removeFrameActionListener(
        const vost::Reference<vost::XFrameActionListener>& xListener) override {
        m_aFrameActionListeners.remove(xListener);
    }

private:
    vost::Reference<SynchronousView> m_xView;
    workbench::ComponentListeners m_aListeners;
    workbench::ListenerList<vost::XFrameActionListener> m_aFrameActionListeners;
};

} // namespace dispatch_test
