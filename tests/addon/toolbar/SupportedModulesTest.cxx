// Which module identifiers name a window the add-on sets up.
#include <job/MyListener.hxx>
#include <job/SupportedModules.hxx>

#include <gtest/gtest.h>

#include <string>

using namespace vost;

namespace {

// Pins the table of supported modules and the way `MyListener::IsSupportedModule` matches against
// it. The walk over SUPPORTED_MODULES relies on the null entry to stop, and a module added to the
// table changes the count expected here.
TEST(SupportedModulesTest, TheTableHoldsTenModulesEndedByANullEntry) {
    std::size_t nCount = 0;
    while (SUPPORTED_MODULES[nCount])
        ++nCount;
    EXPECT_EQ(nCount, 10u);
}

TEST(SupportedModulesTest, OnlyAnExactIdentifierOfTheTableIsSupported) {
    // The ten true rows match the ten entries counted above. The false rows are near misses: other
    // letter case, a trailing space, one letter too few and one too many, so neither a prefix nor
    // a trimmed match would pass.
    const struct {
        const char* identifier;
        bool supported;
    } cases[] = {
        {"com.qir.vost.text.TextDocument", true},
        {"com.qir.vost.text.WebDocument", true},
        {"com.qir.vost.text.GlobalDocument", true},
        {"com.qir.vost.sheet.SpreadsheetDocument", true},
        {"com.qir.vost.drawing.DrawingDocument", true},
        {"com.qir.vost.presentation.PresentationDocument", true},
        // Its toggle button goes to another toolbar, but the window is supported.
        {"com.qir.vost.sdb.OfficeDatabaseDocument", true},
        {"com.qir.vost.sdb.FormDesign", true},
        {"com.qir.vost.sdb.TextReportDesign", true},
        {"com.qir.vost.xforms.XMLFormDocument", true},
        {"", false},
        {"com.qir.vost.text.textdocument", false},
        {"COM.QIR.VOST.TEXT.TEXTDOCUMENT", false},
        {"com.qir.vost.text.TextDocument ", false},
        {"com.qir.vost.text.TextDocumen", false},
        {"com.qir.vost.text.TextDocumentX", false},
        {"com.qir.vost.sdb.RelationDesign", false},
        {"com.qir.vost.frame.StartModule", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MyListener::IsSupportedModule(OUString::createFromAscii(c.identifier)),
                  c.supported)
            << '"' << c.identifier << '"';
}

// U+00E9 lies beyond ASCII but fits in one byte, while U+0165 does not. Cut to its low byte, 0x65,
// the latter would turn into "e" and match, so whole UTF-16 units have to be compared.
TEST(SupportedModulesTest, ACharacterBeyondAsciiNeverMatches) {
    EXPECT_FALSE(MyListener::IsSupportedModule(
        OUString(std::u16string_view(u"com.qir.vost.text.TextDocum\u00E9nt"))));
    // The same text with a character whose low byte is that of the table's letter.
    EXPECT_FALSE(MyListener::IsSupportedModule(
        OUString(std::u16string_view(u"com.qir.vost.text.TextDocum\u0165nt"))));
}

} // namespace
