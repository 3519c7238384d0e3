// SPDX-License-Identifier: Apache-2.0
// The search toolbar's two costs a user can feel. InsertTrevikButton reads every item of the
// main toolbar (the button may sit anywhere) and copies the list twice (the writable copy and
// the toolbar's own), so it should grow linearly with the toolbar's length. A search from Enter
// composes the URL (the locale from the configuration, the version file) and tells the search
// box twice; the URL stops at a shell-execute service that only keeps it, so no process is
// started and the launch is not measured.
#include <TestHost.hxx>

#include <dispatch/ListenerHelper.hxx>
#include <services/documents/frame/Frame.hxx>
#include <services/documents/text/TextWindow.hxx>
#include <services/ui/layout/LayoutManager.hxx>
#include <toolbar/ControlDispatch.hxx>
#include <toolbar/DynamicToolbarButton.hxx>

#include <vost/frame/ControlEvent.hxx>
#include <vost/system/XSystemShellExecute.hxx>

#include <benchmark/benchmark.h>

using namespace vost;

namespace {

/// The bench's one host; its journal keeps only the newest entries, as a long-running host's.
class BenchHost {
public:
    BenchHost() : m_aHost(testing_support::longRunningHost(m_aProfile.path())) {}
    workbench::TextWindow openWindow() const {
        workbench::TextDocumentContent aContent;
        aContent.paragraphs.push_back(OUString("hello"));
        return workbench::openTextWindow(m_aHost.context, std::move(aContent));
    }
    Reference<XMultiServiceFactory> factory() const { return m_aHost.factory(); }
    workbench::ServiceManager& serviceManager() const { return *m_aHost.serviceManager.get(); }

private:
    testing_support::TempDir m_aProfile;
    workbench::StandInHost m_aHost;
};

BenchHost& benchHost() {
    static BenchHost s_aHost;
    return s_aHost;
}

/// A main toolbar of `nItems` buttons with ".kiv:Zoom" in the middle.
workbench::ToolbarItems toolbarOfLength(std::int64_t nItems) {
    workbench::ToolbarItems aItems;
    for (std::int64_t n = 0; n < nItems; ++n)
        aItems.push_back(workbench::commandButton(
            n == nItems / 2 ? OUString(".kiv:Zoom")
                            : OUString::fromUtf8(".kiv:Command" + std::to_string(n))));
    return aItems;
}

Reference<workbench::Toolbar> standardToolbarOf(const workbench::TextWindow& rWindow) {
    const Reference<XUIElement> xElement =
        ownLayoutManager(rWindow.frame)
            ->getElement(OUString("private:resource/toolbar/standardbar"));
    return Reference<workbench::Toolbar>(static_cast<workbench::Toolbar*>(xElement.get()));
}

// Each round starts from the toolbar without the button, as after the host rebuilt it.
void InsertTrevikButton_ToolbarLength(benchmark::State& rState) {
    const workbench::TextWindow aWindow = benchHost().openWindow();
    const Reference<workbench::Toolbar> xToolbar = standardToolbarOf(aWindow);
    const workbench::ToolbarItems aItems = toolbarOfLength(rState.range(0));
    const Reference<XFrame> xFrame(aWindow.frame);
    for (auto _ : rState) {
        rState.PauseTiming();
        xToolbar->rebuild(aItems);
        rState.ResumeTiming();
        DynamicToolbarButton::InsertTrevikButton(xFrame);
    }
    if (xToolbar->items().size() != aItems.size() + 1)
        rState.SkipWithError("the button was not inserted");
    rState.SetComplexityN(rState.range(0));
    aWindow.frame->dispose();
}
BENCHMARK(InsertTrevikButton_ToolbarLength)
    ->RangeMultiplier(10)
    ->Range(10, 1000)
    ->Complexity(benchmark::oN);

// The frequent case: the host announces its toolbar again and the button is already on it.
void InsertTrevikButton_AlreadyThere(benchmark::State& rState) {
    const workbench::TextWindow aWindow = benchHost().openWindow();
    const Reference<workbench::Toolbar> xToolbar = standardToolbarOf(aWindow);
    xToolbar->rebuild(toolbarOfLength(rState.range(0)));
    const Reference<XFrame> xFrame(aWindow.frame);
    DynamicToolbarButton::InsertTrevikButton(xFrame);
    for (auto _ : rState)
        DynamicToolbarButton::InsertTrevikButton(xFrame);
    rState.SetComplexityN(rState.range(0));
    aWindow.frame->dispose();
}
BENCHMARK(InsertTrevikButton_AlreadyThere)
    ->RangeMultiplier(10)
    ->Range(10, 1000)
    ->Complexity(benchmark::oN);

/// Keeps the URL it is handed; starts nothing.
class KeepingShellExecute : public WeakImplHelper1<XSystemShellExecute> {
public:
    void execute(const OUString& aCommand, const OUString&, std::int32_t) override {
        m_aLast = aCommand;
    }
    OUString m_aLast;
};

class CountingListener : public WeakImplHelper1<XStatusListener> {
public:
    void statusChanged(const FeatureStateEvent&) override { ++m_nTold; }
    void disposing(const EventObject&) override {}
    std::int64_t m_nTold = 0;
};

void Search_FromEnterToShellExecute(benchmark::State& rState) {
    const Reference<KeepingShellExecute> xShell = new KeepingShellExecute();
    benchHost().serviceManager().registerService(
        "com.qir.vost.system.SystemShellExecute", [xShell](const Sequence<Any>&) {
            return Reference<XInterface>(static_cast<XSystemShellExecute*>(xShell.get()));
        });
    const workbench::TextWindow aWindow = benchHost().openWindow();
    const Reference<XFrame> xFrame(aWindow.frame);
    const Reference<XDispatch> xDispatch(new ControlDispatch(benchHost().factory(), xFrame));
    URL aURL;
    aURL.Protocol = "vnd.qir.search:";
    aURL.Path = "SearchText";
    aURL.Complete = aURL.Main = OUString("vnd.qir.search:SearchText");
    aListenerHelper.AddDispatch(xDispatch, xFrame, aURL.Path);
    const Reference<CountingListener> xBox = new CountingListener();
    xDispatch->addStatusListener(xBox.get(), aURL);

    ControlEvent aTyped;
    aTyped.aURL = aURL;
    aTyped.Event = "TextChanged";
    aTyped.aInformation = Sequence<NamedValue>{NamedValue{"Text", Any(OUString("R&D + more"))}};
    Reference<XControlNotificationListener>(xDispatch, UNO_QUERY_THROW)->controlEvent(aTyped);
    for (auto _ : rState)
        xDispatch->dispatch(aURL, Sequence<PropertyValue>());
    if (xShell->m_aLast.isEmpty() || xBox->m_nTold != 2 * std::int64_t(rState.iterations()))
        rState.SkipWithError("the search did not reach the shell or the box");
    aWindow.frame->dispose();
}
BENCHMARK(Search_FromEnterToShellExecute);

} // namespace

BENCHMARK_MAIN();
