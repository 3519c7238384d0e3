// SPDX-License-Identifier: Apache-2.0
#include <vost/Factory.hxx>
#include <vost/WeakImplHelper.hxx>
#include <vost/XServiceInfo.hxx>

namespace vost {

namespace {
// Wraps a component's instantiation function in a factory object that also tells which services
// the component supports. createSingleFactory hands it out as an XSingleServiceFactory;
// createInstance then runs the stored function with the service manager given at creation, and the
// factory keeps no reference to what it made.
class SingleFactory : public WeakImplHelper2<XSingleServiceFactory, XServiceInfo> {
public:
    SingleFactory(const Reference<XMultiServiceFactory>& serviceManager,
                  OUString implementationName, ComponentInstantiation create,
                  const Sequence<OUString>& serviceNames)
        : m_xServiceManager(serviceManager), m_aImplementationName(std::move(implementationName)),
          m_pCreate(create), m_aServiceNames(serviceNames) {}

    Reference<XInterface> createInstance() override { return m_pCreate(m_xServiceManager); }
    Reference<XInterface> createInstanceWithArguments(const Sequence<Any>&) override {
        return createInstance();
    }

    OUString getImplementationName() override { return m_aImplementationName; }
    bool supportsService(const OUString& serviceName) override {
        // The implementation name is not consulted, and an empty list supports nothing.
        for (const OUString& name : m_aServiceNames)
            if (name == serviceName)
                return true;
        return false;
    }
    Sequence<OUString> getSupportedServiceNames() override { return m_aServiceNames; }

private:
    // A counted reference: the service manager lives at least as long as the factory.
    Reference<XMultiServiceFactory> m_xServiceManager;
    OUString m_aImplementationName;
    // Called without a test for null, so a factory needs a real function.
    ComponentInstantiation m_pCreate;
    Sequence<OUString> m_aServiceNames;
};
} // namespace

Reference<XSingleServiceFactory>
createSingleFactory(const Reference<XMultiServiceFactory>& serviceManager,
                    const OUString& implementationName, ComponentInstantiation create,
                    const Sequence<OUString>& serviceNames) {
    return Reference<XSingleServiceFactory>(
        new SingleFactory(serviceManager, implementationName, create, serviceNames));
}

} // namespace vost
