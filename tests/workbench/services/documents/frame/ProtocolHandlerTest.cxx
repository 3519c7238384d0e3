// SPDX-License-Identifier: Apache-2.0
// A frame routes "vnd.qir.search:" URLs through the protocol handler its configuration names.
#include <AddonServices.hxx>
#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <services/documents/frame/CommandUrl.hxx>

#include <vost/Exceptions.hxx>
#include <vost/LiveObjects.hxx>
#include <vost/XInitialization.hxx>
#include <vost/frame/XDispatch.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using testing_support::PROTOCOL_HANDLER_SERVICE;
using testing_support::TestHost;

namespace {

/// What every TestHandler of one test reports.
struct HandlerLog {
    // Counts calls of createTestHandler, over all frames of the test.
    int made = 0;
    // One entry per initialize, in call order. These are strong references: they keep the frames
    // alive until the log is cleared.
    std::vector<Reference<XFrame>> initializedWith;
    // Complete URLs in the order asked, with no note of which handler was asked.
    std::vector<std::string> queried;
    // Overwritten at each creation, so it tells of the latest handler.
    bool hadServiceManager = false;
};
// createTestHandler is registered as a plain function and takes no log, so it and the handlers
// reach the current test's log through this pointer. The fixture sets it; it is null between
// tests.
HandlerLog* g_pLog = nullptr;

/// A dispatch object that does nothing: what the handler hands out.
class NoDispatch : public WeakImplHelper1<XDispatch> {
public:
    void dispatch(const URL&, const Sequence<PropertyValue>&) override {}
    void addStatusListener(const Reference<XStatusListener>&, const URL&) override {}
    void removeStatusListener(const Reference<XStatusListener>&, const URL&) override {}
};

/// Holds its frame as the add-on's handler does, and answers every query.
class TestHandler : public WeakImplHelper2<XDispatchProvider, XInitialization> {
public:
    void initialize(const Sequence<Any>& arguments) override {
        // A fatal failure here returns from initialize alone: the frame stays unset and nothing is
        // logged.
        ASSERT_EQ(arguments.getLength(), 1);
        m_xFrame = arguments[0].get<Reference<XFrame>>();
        g_pLog->initializedWith.push_back(m_xFrame);
    }
    // Gives a dispatch for any URL, so an empty answer from the frame means this handler was not
    // reached.
    Reference<XDispatch> queryDispatch(const URL& aURL, const OUString&, std::int32_t) override {
        g_pLog->queried.push_back(aURL.Complete.toUtf8());
        return Reference<XDispatch>(new NoDispatch);
    }
    Sequence<Reference<XDispatch>> queryDispatches(const Sequence<DispatchDescriptor>&) override {
        return {};
    }

private:
    // A strong reference back to the frame. If the frame keeps its handler, the two form a cycle
    // that disposing the frame has to break; the last test checks this.
    Reference<XFrame> m_xFrame;
};

Reference<XInterface> createTestHandler(const Reference<XMultiServiceFactory>& xServiceManager) {
    ++g_pLog->made;
    g_pLog->hadServiceManager = xServiceManager.is();
    // The handler implements two interfaces; the cast chooses one of them as the path to
    // XInterface, so that the conversion is not ambiguous.
    return Reference<XInterface>(static_cast<XDispatchProvider*>(new TestHandler));
}

// Asks the frame, not the handler, so the routing is what gets tested; the target name is empty
// and the search flags are 0.
Reference<XDispatch> query(const Reference<Frame>& xFrame, const char* pURL) {
    return xFrame->queryDispatch(parseCommandUrl(OUString::createFromAscii(pURL)), "", 0);
}

class ProtocolHandlers : public testing::Test {
protected:
    // Runs after log and host are built, so building the host must not make a handler: the pointer
    // is still null then. The destructor likewise clears it before the host is destroyed.
    ProtocolHandlers() { g_pLog = &log; }
    ~ProtocolHandlers() override { g_pLog = nullptr; }
    // Called by each test rather than by the constructor, because one test needs windows opened
    // while the handler is still missing.
    void registerHandler() {
        testing_support::registerComponentService(host.host(), PROTOCOL_HANDLER_SERVICE,
                                                  createTestHandler);
    }

    // Declared before the host and therefore destroyed after it, when the host's objects no longer
    // need the log.
    HandlerLog log;
    TestHost host;
};

TEST_F(ProtocolHandlers, EachFrameMakesItsOwnHandlerOnceInitializedWithItself) {
    registerHandler();
    TextWindow first = testing_support::openText(host.host(), {"one"});
    TextWindow second = testing_support::openText(host.host(), {"two"});
    // The add-on's toolbar bound its controls as each window opened.
    EXPECT_EQ(log.made, 2);
    EXPECT_TRUE(log.hadServiceManager);
    EXPECT_EQ(log.initializedWith,
              (std::vector<Reference<XFrame>>{first.frame.get(), second.frame.get()}));

    // Drops the queries made while the windows opened, so that the comparison below sees just the
    // two that follow.
    log.queried.clear();
    EXPECT_TRUE(query(first.frame, "vnd.qir.search:SearchOnWeb").is());
    EXPECT_TRUE(query(first.frame, "vnd.qir.search:CreateSearchLink").is());
    // Still one handler per window: the frame reuses the one it has instead of making another for
    // each query.
    EXPECT_EQ(log.made, 2);
    EXPECT_EQ(log.queried, (std::vector<std::string>{"vnd.qir.search:SearchOnWeb",
                                                     "vnd.qir.search:CreateSearchLink"}));
    // Other protocols are not the handler's.
    EXPECT_FALSE(query(first.frame, "vnd.other:Thing").is());
    // This command is bound without the handler, as the unchanged query count below shows.
    EXPECT_TRUE(query(first.frame, ".kiv:SetHyperlink").is());
    EXPECT_EQ(log.queried.size(), 2u);
    first.frame->dispose();
    second.frame->dispose();
}

TEST_F(ProtocolHandlers, ARegisteredProviderTakesThePlaceOfTheConfiguredOne) {
    registerHandler();
    TextWindow window = testing_support::openText(host.host(), {"one"});
    log.queried.clear();
    // Answers with an empty reference, unlike TestHandler, so the test can tell which of the two
    // was asked.
    class Nothing : public WeakImplHelper1<XDispatchProvider> {
    public:
        Reference<XDispatch> queryDispatch(const URL&, const OUString&, std::int32_t) override {
            return {};
        }
        Sequence<Reference<XDispatch>>
        queryDispatches(const Sequence<DispatchDescriptor>&) override {
            return {};
        }
    };
    window.frame->registerProtocolHandler("vnd.qir.search:",
                                          Reference<XDispatchProvider>(new Nothing));
    EXPECT_FALSE(query(window.frame, "vnd.qir.search:SearchOnWeb").is());
    // The empty answer is final: the frame does not fall back on the configured handler.
    EXPECT_TRUE(log.queried.empty());
    window.frame->dispose();
}

TEST_F(ProtocolHandlers, AHandlerThatCannotBeMadeLeavesTheCommandUnboundAndIsTriedAgain) {
    TextWindow window = testing_support::openText(host.host(), {"one"});
    // Not installed: the toolbar's controls found nothing, and neither does a query.
    EXPECT_FALSE(query(window.frame, "vnd.qir.search:SearchOnWeb").is());
    // A lower bound, since the toolbar's controls may have asked before this query.
    EXPECT_GE(host.context().journal.count("ProtocolHandler.unavailable"), 1u);

    registerHandler();
    host.context().faults.armForService("ServiceManager.createInstance", PROTOCOL_HANDLER_SERVICE,
                                        RuntimeException("cannot make it"));
    EXPECT_FALSE(query(window.frame, "vnd.qir.search:SearchOnWeb").is());
    // The fault strikes before the factory function runs, so no handler was counted.
    EXPECT_EQ(log.made, 0);

    // The armed fault is spent after one failure, and the frame has not remembered that failure,
    // so the same query now makes the handler.
    EXPECT_TRUE(query(window.frame, "vnd.qir.search:SearchOnWeb").is());
    EXPECT_EQ(log.made, 1);
    window.frame->dispose();
    EXPECT_FALSE(query(window.frame, "vnd.qir.search:SearchOnWeb").is()) << "the frame is gone";
    // The disposed frame neither answers nor makes a second handler.
    EXPECT_EQ(log.made, 1);
}

TEST_F(ProtocolHandlers, TheHandlerGoesWithItsFrame) {
    registerHandler();
    // Taken after the registration, so whatever that keeps alive is already part of the baseline.
    const std::int64_t before = getLiveObjectCount();
    {
        TextWindow window = testing_support::openText(host.host(), {"one"});
        EXPECT_EQ(log.made, 1);
        window.frame->dispose();
        // The log's own reference would otherwise keep the frame alive and spoil the count below.
        log.initializedWith.clear();
    }
    EXPECT_EQ(getLiveObjectCount(), before) << "the handler and the frame hold each other";
}

} // namespace
