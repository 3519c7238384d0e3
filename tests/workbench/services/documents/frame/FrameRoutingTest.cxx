// SPDX-License-Identifier: Apache-2.0
// A frame hands URLs of a registered protocol to that protocol's dispatch provider.
#include <LayoutHelpers.hxx>

#include <TestHost.hxx>

#include <services/documents/frame/CommandUrl.hxx>

#include <vost/LiveObjects.hxx>
#include <vost/frame/XDispatch.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using namespace testing_support;

namespace {

// Its methods do nothing: the tests only compare which object a query returned.
class NullDispatch : public WeakImplHelper1<XDispatch> {
public:
    void dispatch(const URL&, const Sequence<PropertyValue>&) override {}
    void addStatusListener(const Reference<XStatusListener>&, const URL&) override {}
    void removeStatusListener(const Reference<XStatusListener>&, const URL&) override {}
};

/// Hands out one dispatch object for every URL it is asked about, and notes what it was asked,
/// holding its frame as a protocol handler does.
class RecordingProvider : public WeakImplHelper1<XDispatchProvider> {
public:
    explicit RecordingProvider(Reference<XFrame> xFrame) : m_xFrame(std::move(xFrame)) {}
    Reference<XDispatch> queryDispatch(const URL& aURL, const OUString& rTarget,
                                       std::int32_t nFlags) override {
        // A note reads path, target, flags. An empty target leaves two spaces in a row, as in
        // "SearchLogo  0".
        asked.push_back(aURL.Path.toUtf8() + " " + rTarget.toUtf8() + " " + std::to_string(nFlags));
        return xDispatch;
    }
    Sequence<Reference<XDispatch>> queryDispatches(const Sequence<DispatchDescriptor>&) override {
        return {};
    }

    // Each provider has a dispatch of its own, so comparing the returned object tells which
    // provider answered.
    Reference<XDispatch> xDispatch{new NullDispatch};
    std::vector<std::string> asked;

private:
    Reference<XFrame> m_xFrame;
};

TEST(FrameRouting, URLsOfARegisteredProtocolGoToItsProviderAndNoOthers) {
    TestHost host;
    TextWindow window = openText(host.host(), {"text"});
    const URL search = parseCommandUrl("vnd.qir.search:SearchText");
    EXPECT_FALSE(window.frame->queryDispatch(search, "", 0).is()) << "nothing registered yet";

    Reference<RecordingProvider> first(new RecordingProvider(Reference<XFrame>(window.frame)));
    Reference<RecordingProvider> second(new RecordingProvider(Reference<XFrame>(window.frame)));
    window.frame->registerProtocolHandler("vnd.qir.search:", first.get());
    // The unusual target and flags show that the frame passes both on unchanged; they return as
    // the last note, "SearchText _self 4".
    EXPECT_TRUE(window.frame->queryDispatch(search, "_self", 4) == first->xDispatch);
    EXPECT_TRUE(window.frame->queryDispatch(parseCommandUrl(".kiv:SetHyperlink"), "", 0).is())
        << "the host's own commands stay the host's";
    EXPECT_FALSE(window.frame->queryDispatch(parseCommandUrl("vnd.other:SearchText"), "", 0).is());
    // The search toolbar's controls bind through the provider as soon as it is registered.
    const std::vector<std::string> expected{"SearchLogo  0", "SearchText  0", "SearchExecute  0",
                                            "ToggleTrevikBar  0", "SearchText _self 4"};
    EXPECT_EQ(first->asked, expected);

    // A second registration for the same protocol takes the place of the first, so both the
    // controls and later queries go to the new provider.
    window.frame->registerProtocolHandler("vnd.qir.search:", second.get());
    EXPECT_TRUE(window.frame->queryDispatch(search, "", 0) == second->xDispatch);
    EXPECT_EQ(first->asked, expected) << "a replaced provider is asked no more";
    // Frame and providers hold each other, so only the dispose lets them be freed.
    window.frame->dispose();
}

TEST(FrameRouting, ClosingTheWindowDropsItsProvidersAndTheCyclesThroughThem) {
    TestHost host;
    // The count is taken with the host already running, so it covers only what the window and its
    // provider add.
    const std::int64_t nBefore = getLiveObjectCount();
    {
        TextWindow window = openText(host.host(), {"text"});
        // The frame holds the provider and the provider holds the frame. Reference counting alone
        // would not free them, so the count below returns to its start only if dispose drops the
        // provider.
        window.frame->registerProtocolHandler(
            "vnd.qir.search:",
            Reference<XDispatchProvider>(new RecordingProvider(Reference<XFrame>(window.frame))));
        window.frame->dispose();
        // The window still holds the disposed frame, so it can be asked, but it no longer knows a
        // provider for the protocol.
        EXPECT_FALSE(
            window.frame->queryDispatch(parseCommandUrl("vnd.qir.search:SearchText"), "", 0).is());
    }
    EXPECT_EQ(getLiveObjectCount(), nBefore);
}

} // namespace
