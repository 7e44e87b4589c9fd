/*
 * Builds one small widget for each style in the two style sheets, expects no exception, and then
 * runs frames with everything that was built.
 */
#include "engine/data/data_element.h"
#include "engine/resources/resources.h"
#include "support/framework_test.h"

namespace {

using SharedStylesTest = FrameworkTest;

TEST_F(SharedStylesTest, EveryStyleOfTheKitLoads) {
    for (const char* file : {"Styles/kit.xml", "Styles/localized.xml"}) {
        const DataElement styles = ParseXml(Resources::Get().ReadFile(file).value(), file);
        for (const DataElement& style : styles.children) {
            const std::string name(style.Get("name")), icon = style.Find("icon") ? " icon='star'" : "";
            // A style whose first child is a Label is tried on a Label; front() relies on every
            // style having a child. The name "glossed" becomes "body glossed".
            const std::string widget =
                style.children.front().name == "Label"
                    ? "<Widget><Label style='" + name + "'/></Widget>"
                    : "<Widget style='" + std::string(name == "glossed" ? "body " : "") + name + "'" + icon + "/>";
            EXPECT_NO_THROW(Build(widget)) << name;
        }
    }
    Frames();
}

}  // namespace
