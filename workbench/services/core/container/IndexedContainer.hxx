// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../HostContext.hxx"
#include "IndexBounds.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/container/XIndexContainer.hxx>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace workbench {

/// The operation names an indexed container's calls enter the host's seam with.
struct IndexedContainerOperations {
    HostOperation getCount;
    HostOperation getByIndex;
    HostOperation replaceByIndex;
    HostOperation insertByIndex;
    HostOperation removeByIndex;
};

/// What every writable indexed container of the host does the same way, whatever it holds: its
/// elements in order, read, replaced, inserted and removed by index (an index out of range
/// raises IllegalArgumentException), each call entering the seam first. A derived class says
/// what an element is and how one is taken out of an Any (`elementFrom`), and may offer more
/// interfaces (`Extra`) beside XIndexContainer. A container that belongs to the user-interface
/// thread (a menu's) gives its ThreadAffinity, so its calls are checked against it.
template <class Element, class... Extra>
class IndexedContainer : public vost::WeakImplHelper<vost::XIndexContainer, Extra...> {
public:
    std::int32_t getCount() final {
        enter(m_aOperations.getCount);
        return static_cast<std::int32_t>(m_aElements.size());
    }
    vost::Any getByIndex(std::int32_t nIndex) final {
        enter(m_aOperations.getByIndex, nIndex);
        return vost::Any(m_aElements[checkedIndex(nIndex, m_aElements.size(), self())]);
    }
    void replaceByIndex(std::int32_t nIndex, const vost::Any& aElement) final {
        enter(m_aOperations.replaceByIndex, nIndex);
        m_aElements[checkedIndex(nIndex, m_aElements.size(), self())] = elementFrom(aElement);
    }
    void insertByIndex(std::int32_t nIndex, const vost::Any& aElement) final {
        enter(m_aOperations.insertByIndex, nIndex);
        insertAtIndex(m_aElements, nIndex, elementFrom(aElement), self());
    }
    void removeByIndex(std::int32_t nIndex) final {
        enter(m_aOperations.removeByIndex, nIndex);
        removeAtIndex(m_aElements, nIndex, self());
    }

protected:
    IndexedContainer(std::shared_ptr<HostContext> context, IndexedContainerOperations operations,
                     std::vector<Element> elements,
                     std::optional<ThreadAffinity> owningThread = std::nullopt)
        : m_pContext(std::move(context)), m_aOperations(operations), m_aOwningThread(owningThread),
          m_aElements(std::move(elements)) {}
    ~IndexedContainer() override = default;

    /// `aElement` as the container keeps it; IllegalArgumentException (with `self()` as its
    /// context) when it holds no element of this container.
    virtual Element elementFrom(const vost::Any& aElement) = 0;

    /// This container, as the context of the exceptions it raises.
    vost::Reference<vost::XInterface> self() {
        return vost::Reference<vost::XInterface>(static_cast<vost::XIndexContainer*>(this));
    }
    const std::shared_ptr<HostContext>& context() const { return m_pContext; }
    /// HostContext::enter, with the container's thread when it has one.
    void enter(HostOperation operation, JournalDetail detail = {},
               std::string_view serviceName = {}) {
        if (m_aOwningThread)
            m_pContext->enter(*m_aOwningThread, operation, std::move(detail), serviceName);
        else
            m_pContext->enter(operation, std::move(detail), serviceName);
    }

private:
    std::shared_ptr<HostContext> m_pContext;
    IndexedContainerOperations m_aOperations;
    const std::optional<ThreadAffinity> m_aOwningThread;
    std::vector<Element> m_aElements;
};

} // namespace workbench
