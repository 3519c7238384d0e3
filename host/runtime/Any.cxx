#include <vost/Any.hxx>
#include <vost/Exceptions.hxx>

namespace vost {

void Any::setInterface(Type type, XInterface* pInterface) {
    m_aType = std::move(type);
    if (pInterface) {
        pInterface->acquire();
        m_pValue = std::shared_ptr<const void>(pInterface, [](XInterface* p) { p->release(); });
    }
}

void throwRuntimeException(const char* message) {
    throw RuntimeException(OUString::createFromAscii(message));
}

} // namespace vost
