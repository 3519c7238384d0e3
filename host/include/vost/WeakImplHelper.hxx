// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Mutex.hxx"
#include "OWeakObject.hxx"
#include "XTypeProvider.hxx"

namespace vost {

namespace detail {
/// Whether `type` names Ifc or one of its base interfaces below XInterface.
template <class Ifc> bool chainHasType(const Type& type) {
    if constexpr (std::is_same_v<Ifc, XInterface>)
        return false;
    else
        return type == typeOf<Ifc>() || chainHasType<typename Ifc::BaseInterface>(type);
}

template <class Ifc, class Self> Any castToChain(Self* self, const Type& type) {
    if constexpr (std::is_same_v<Ifc, XInterface>)
        return Any();
    else {
        if (type == typeOf<Ifc>())
            return Any(Reference<Ifc>(static_cast<Ifc*>(self)));
        return castToChain<typename Ifc::BaseInterface>(static_cast<Ifc*>(self), type);
    }
}
} // namespace detail

/// Implementation base over the interfaces an object offers. queryInterface answers exactly
/// those (with their base interfaces), XTypeProvider, XWeak and XInterface.
template <class... Ifc>
class WeakImplHelper : public OWeakObject, public XTypeProvider, public Ifc... {
public:
    Any queryInterface(const Type& type) override {
        Any result;
        ((result.hasValue() || !detail::chainHasType<Ifc>(type)
              ? void()
              : void(result = detail::castToChain<Ifc>(static_cast<Ifc*>(this), type))),
         ...);
        if (result.hasValue())
            return result;
        if (type == typeOf<XTypeProvider>())
            return Any(Reference<XTypeProvider>(static_cast<XTypeProvider*>(this)));
        return OWeakObject::queryInterface(type);
    }
    void acquire() noexcept override { OWeakObject::acquire(); }
    void release() noexcept override { OWeakObject::release(); }

    Sequence<Type> getTypes() override {
        // The type data is made once per helper instantiation, under the global mutex.
        MutexGuard guard(getGlobalMutex());
        static const Sequence<Type> types{typeOf<Ifc>()..., typeOf<XTypeProvider>(),
                                          typeOf<XWeak>()};
        return types;
    }
    Sequence<std::int8_t> getImplementationId() override { return Sequence<std::int8_t>(); }
};

template <class A> using WeakImplHelper1 = WeakImplHelper<A>;
template <class A, class B> using WeakImplHelper2 = WeakImplHelper<A, B>;
template <class A, class B, class C> using WeakImplHelper3 = WeakImplHelper<A, B, C>;

} // namespace vost
