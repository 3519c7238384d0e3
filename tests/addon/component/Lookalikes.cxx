// SPDX-License-Identifier: Apache-2.0
#include "Lookalikes.hxx"

namespace boundary_test {

namespace {

// Defines this executable's versions of the names, along with one shared log of the calls they
// get. Each function appends its own qualified name to the log and, where it returns something,
// returns null or an empty reference, so a call leaves a trace and does nothing else.
// addressableLookalikes() pairs an address with a lambda that calls it, and lookalikeCalls() shows
// the log to the tests. Nothing here clears the log, so a test has to allow for entries made
// before it.
std::vector<std::string>& calls() {
    // Built on first use, so a call made while other static objects are still being constructed
    // finds a ready vector.
    static std::vector<std::string> s_aCalls;
    return s_aCalls;
}

} // namespace

// A reference to the live log: it grows with later calls, so note the size before a call to
// compare with it afterwards.
const std::vector<std::string>& lookalikeCalls() { return calls(); }

std::vector<Lookalike> addressableLookalikes() {
    // A function's name here must equal the string it logs, since the test compares the two. The
    // data object's entry logs ListenerHelper::GetDispatch instead.
    return {
        {"GetOrCreateOptions", reinterpret_cast<void*>(&GetOrCreateOptions),
         [] { GetOrCreateOptions({}); }},
        {"MyProtocolHandler_createInstance",
         reinterpret_cast<void*>(&MyProtocolHandler_createInstance),
         [] { MyProtocolHandler_createInstance({}); }},
        {"MenuExtender::SearchWeb", reinterpret_cast<void*>(&MenuExtender::SearchWeb),
         [] { MenuExtender::SearchWeb(vost::OUString(), {}); }},
        {"MyListener::st_createInstance", reinterpret_cast<void*>(&MyListener::st_createInstance),
         [] { MyListener::st_createInstance({}); }},
        {"aListenerHelper", static_cast<void*>(&aListenerHelper),
         [] { aListenerHelper.GetDispatch({}, vost::OUString()); }},
    };
}

} // namespace boundary_test

using boundary_test::calls;

PersistentOptions* GetOrCreateOptions(const vost::Reference<vost::XMultiServiceFactory>&) {
    calls().push_back("GetOrCreateOptions");
    return nullptr;
}

vost::Reference<vost::XInterface>
MyProtocolHandler_createInstance(const vost::Reference<vost::XMultiServiceFactory>&) {
    calls().push_back("MyProtocolHandler_createInstance");
    return {};
}

void MenuExtender::SearchWeb(const vost::OUString&, vost::Reference<vost::XMultiServiceFactory>) {
    calls().push_back("MenuExtender::SearchWeb");
}

vost::Reference<vost::XInterface>
MyListener::st_createInstance(const vost::Reference<vost::XMultiServiceFactory>&) {
    calls().push_back("MyListener::st_createInstance");
    return {};
}

void ListenerHelper::AddDispatch(const vost::Reference<vost::XDispatch>&,
                                 const vost::Reference<vost::XFrame>&, const vost::OUString&) {
    calls().push_back("ListenerHelper::AddDispatch");
}

void ListenerHelper::Notify(const vost::Reference<vost::XFrame>&, const vost::OUString&,
                            vost::FeatureStateEvent&) {
    calls().push_back("ListenerHelper::Notify");
}

vost::Reference<vost::XDispatch> ListenerHelper::GetDispatch(const vost::Reference<vost::XFrame>&,
                                                             const vost::OUString&) {
    calls().push_back("ListenerHelper::GetDispatch");
    return {};
}

// No method here writes nSentinel, so a changed value means that something else wrote to the
// object.
ListenerHelper aListenerHelper;
