// SPDX-License-Identifier: Apache-2.0
// A second process of the host for the tests of commits across processes, on the profile folder
// it is given; it reads and writes the add-on's stored search type through the configuration:
//   configuration_child get <profile>           prints the stored search type
//   configuration_child set <profile> <value>   commits it
//   configuration_child count <profile>         commits "value-<n+1>", "value-<n+2>", ... after
//                                               the stored "value-<n>", endlessly; prints
//                                               "ready" first
#include <ConfigAccess.hxx>
#include <TestHost.hxx>

#include <iostream>
#include <string>

using namespace vost;
using namespace testing_support;

namespace {

constexpr char SEARCH_TYPE[] = "Search";

long lcl_counterOf(const std::string& value) {
    const std::string prefix = "value-";
    return value.rfind(prefix, 0) == 0 ? std::stol(value.substr(prefix.size())) : 0;
}

std::string lcl_storedSearchType(const Reference<XMultiServiceFactory>& xFactory) {
    return readString(openNode(xFactory, ACCESS, OPTIONS_TOOLBAR), SEARCH_TYPE);
}

void lcl_storeSearchType(const Reference<XMultiServiceFactory>& xFactory,
                         const std::string& value) {
    commitValue(xFactory, OPTIONS_TOOLBAR, SEARCH_TYPE, Any(OUString::fromUtf8(value)));
}

int lcl_countForever(const Reference<XMultiServiceFactory>& xFactory) {
    long counter = lcl_counterOf(lcl_storedSearchType(xFactory));
    std::cout << "ready" << std::endl;
    while (true)
        lcl_storeSearchType(xFactory, "value-" + std::to_string(++counter));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: configuration_child get|set|count <profile> [value]\n";
        return 2;
    }
    const std::string command = argv[1];
    workbench::StandInHost host = workbench::createStandInHost(installedSetup(argv[2]));
    if (command == "get") {
        std::cout << lcl_storedSearchType(host.factory()) << std::endl;
        return 0;
    }
    if (command == "set" && argc == 4) {
        lcl_storeSearchType(host.factory(), argv[3]);
        return 0;
    }
    if (command == "count")
        return lcl_countForever(host.factory());
    std::cerr << "configuration_child: unknown command '" << command << "'\n";
    return 2;
}
