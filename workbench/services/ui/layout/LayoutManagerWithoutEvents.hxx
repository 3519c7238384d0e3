// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "LayoutManager.hxx"

namespace workbench {

/// A window's layout manager that offers no event broadcaster, as some hosts' layout managers
/// do not: it is the layout manager of its window in every other respect.
class LayoutManagerWithoutEvents : public vost::WeakImplHelper1<vost::XLayoutManager> {
public:
    explicit LayoutManagerWithoutEvents(vost::Reference<LayoutManager> xLayoutManager)
        : m_xLayoutManager(std::move(xLayoutManager)) {}

    vost::Reference<vost::XUIElement> getElement(const vost::OUString& aName) override {
        return m_xLayoutManager->getElement(aName);
    }
    void createElement(const vost::OUString& aName) override {
        m_xLayoutManager->createElement(aName);
    }
    bool showElement(const vost::OUString& aName) override {
        return m_xLayoutManager->showElement(aName);
    }
    bool hideElement(const vost::OUString& aName) override {
        return m_xLayoutManager->hideElement(aName);
    }
    bool isElementVisible(const vost::OUString& aName) override {
        return m_xLayoutManager->isElementVisible(aName);
    }

private:
    vost::Reference<LayoutManager> m_xLayoutManager;
};

} // namespace workbench
