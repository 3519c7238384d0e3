// SPDX-License-Identifier: Apache-2.0
// Faults arm only what a call can fire, and a test learns of every fault that never fired.
#include <FaultCheck.hxx>

#include <services/core/FaultInjector.hxx>

#include <vost/Exceptions.hxx>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace vost;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;
using workbench::FaultInjector;

namespace {

// Puts quotes round the text so that a search for it in a message means something even for the
// empty operation name: a bare empty string is found in every message, a pair of quotes is not.
std::string quoted(const char* pText) { return std::string(1, '"').append(pText).append(1, '"'); }

struct UnarmableCase {
    const char* operation;
    const char* serviceName; // nullptr: armed for every call
};

TEST(FaultInjector, RefusesToArmWhatNoCallCanFireAndNamesIt) {
    // Covers a misspelt name, wrong letter case, an empty name, a service written into the name, a
    // service given to an operation that is armed without one, and a misspelt operation beside a
    // service.
    const UnarmableCase cases[] = {
        {"Frame.disposee", nullptr},
        {"frame.dispose", nullptr},
        {"", nullptr},
        // The service belongs beside the operation, not in its name.
        {"ServiceManager.createInstance com.qir.vost.system.SystemShellExecute", nullptr},
        {"Frame.dispose", "com.qir.vost.frame.DispatchHelper"},
        {"ServiceManger.createInstance", "com.qir.vost.frame.DispatchHelper"},
    };
    for (const UnarmableCase& c : cases) {
        SCOPED_TRACE(c.operation);
        // Made anew for each case, so the empty list checked at the end speaks for this refusal
        // alone.
        FaultInjector faults;
        const auto arm = [&] {
            if (c.serviceName)
                faults.armForService(c.operation, c.serviceName, RuntimeException());
            else
                faults.arm(c.operation, RuntimeException());
        };
        EXPECT_THAT(
            arm, ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr(quoted(c.operation))));
        EXPECT_TRUE(faults.unfired().empty());
    }
}

TEST(FaultInjector, ReportsEveryArmedFaultThatNeverFired) {
    FaultInjector faults;
    faults.arm("Frame.dispose", RuntimeException());
    faults.arm("Frame.getController", RuntimeException()); // never called
    faults.arm("Controller.dispose", RuntimeException());  // taken back first
    faults.disarm("Controller.dispose");
    // The first of these two counts as unfired although the second, armed for the same operation,
    // fires below. The list therefore names Text.getText once, for the replaced fault.
    faults.arm("Text.getText", RuntimeException()); // replaced before it fired
    faults.arm("Text.getText", RuntimeException());
    faults.armForService("ServiceManager.createInstance", "a.B", RuntimeException());
    // One check uses up one of the three times, which is enough to keep the fault off the unfired
    // list.
    faults.arm("Model.dispose", RuntimeException(), 3); // fired, though not every time

    EXPECT_THROW(faults.check("Frame.dispose"), RuntimeException);
    EXPECT_THROW(faults.check("Text.getText"), RuntimeException);
    EXPECT_THROW(faults.check("Model.dispose"), RuntimeException);
    // The fault is armed for a.B, so a call for a.C passes and leaves it unfired.
    EXPECT_NO_THROW(faults.check("ServiceManager.createInstance", "a.C"));

    EXPECT_THAT(faults.unfired(),
                UnorderedElementsAre("Frame.getController", "Controller.dispose", "Text.getText",
                                     "ServiceManager.createInstance a.B"));
}

TEST(FaultInjector, TheTestFixtureFailsForEachFaultThatNeverFiredThenStartsClean) {
    FaultInjector faults;
    faults.arm("Frame.getController", RuntimeException());
    faults.armForService("ServiceManager.createInstance", "a.B", RuntimeException());
    ::testing::TestPartResultArray failures;
    {
        // While this object lives, failures raised on this thread go into the array instead of
        // failing this test. The inner scope ends it before the checks below, whose own failures
        // must count.
        const ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        testing_support::expectEveryArmedFaultFired(faults);
    }
    // Stops the test on a wrong count, because asking the array for a result it does not hold
    // aborts the program.
    ASSERT_EQ(failures.size(), 2);
    EXPECT_THAT(failures.GetTestPartResult(0).message(),
                HasSubstr("\"Frame.getController\" never fired"));
    EXPECT_THAT(failures.GetTestPartResult(1).message(),
                HasSubstr("\"ServiceManager.createInstance a.B\" never fired"));
    // The helper also took the faults away: neither is listed, and neither raises at the calls
    // below.
    EXPECT_TRUE(faults.unfired().empty());
    EXPECT_NO_THROW(faults.check("Frame.getController"));
    EXPECT_NO_THROW(faults.check("ServiceManager.createInstance", "a.B"));
}

TEST(FaultInjector, AFaultArmedAtACallRaisesAtExactlyThatCallOfItsOperation) {
    for (int nCall : {1, 2, 5}) {
        SCOPED_TRACE(nCall);
        FaultInjector faults;
        faults.armAtCall("Frame.dispose", nCall, RuntimeException("at call"));
        // Makes the calls that must pass: none for 1, one for 2, four for 5. The check after the
        // loop is then call number nCall.
        for (int nBefore = 1; nBefore < nCall; ++nBefore) {
            EXPECT_NO_THROW(faults.check("Frame.dispose"));
            // Other operations do not count towards it.
            EXPECT_NO_THROW(faults.check("Frame.getController"));
        }
        // Until its call comes, the fault is listed as unfired under the plain operation name,
        // without the call number.
        EXPECT_THAT(faults.unfired(), UnorderedElementsAre("Frame.dispose"));
        EXPECT_THROW(faults.check("Frame.dispose"), RuntimeException);
        EXPECT_NO_THROW(faults.check("Frame.dispose")) << "it fires once";
        EXPECT_TRUE(faults.unfired().empty());
    }
}

TEST(FaultInjector, AFaultArmedPastTheLastCallIsReportedUnfired) {
    FaultInjector faults;
    // Two calls are made and the fault waits for a third, so it stays on the list.
    faults.armAtCall("Text.getText", 3, RuntimeException());
    EXPECT_NO_THROW(faults.check("Text.getText"));
    EXPECT_NO_THROW(faults.check("Text.getText"));
    EXPECT_THAT(faults.unfired(), UnorderedElementsAre("Text.getText"));
}

TEST(FaultInjector, RefusesACallNumberBelowOneAndAnOperationItDoesNotHave) {
    FaultInjector faults;
    EXPECT_THAT([&] { faults.armAtCall("Frame.dispose", 0, RuntimeException()); },
                ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr("calls count from 1")));
    EXPECT_THAT(
        [&] { faults.armAtCall("Frame.disposee", 1, RuntimeException()); },
        ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr(quoted("Frame.disposee"))));
    // Neither refusal left a fault behind.
    EXPECT_TRUE(faults.unfired().empty());
}

} // namespace
