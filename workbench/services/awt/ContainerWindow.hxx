#pragma once

#include <vost/OUString.hxx>
#include <vost/WeakImplHelper.hxx>
#include <vost/awt/XWindow.hxx>

namespace workbench {

/// The window a frame shows its document in. The stand-in host draws nothing; the window only
/// has to exist, so that it can be handed on as a parent.
class ContainerWindow : public vost::WeakImplHelper1<vost::XWindow> {
public:
    explicit ContainerWindow(vost::OUString title) : m_aTitle(std::move(title)) {}
    const vost::OUString& title() const { return m_aTitle; }

private:
    vost::OUString m_aTitle;
};

} // namespace workbench
