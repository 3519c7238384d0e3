// SPDX-License-Identifier: Apache-2.0
// A second process of the host for the options tests, on the profile folder it is given:
//   options_child get <profile>           prints the stored search type
//   options_child set <profile> <value>   stores it
//   options_child count <profile>         stores "value-<n+1>", "value-<n+2>", ... after the
//                                         stored "value-<n>", endlessly; prints "ready" first
#include <TestHost.hxx>
#include <options/PersistentOptions.hxx>

#include <iostream>
#include <string>

using namespace vost;

namespace {

long lcl_counterOf(const std::string& value) {
    const std::string prefix = "value-";
    return value.rfind(prefix, 0) == 0 ? std::stol(value.substr(prefix.size())) : 0;
}

int lcl_countForever(PersistentOptions& options) {
    long counter = lcl_counterOf(options.getSearchButtonState().toUtf8());
    std::cout << "ready" << std::endl;
    while (true)
        options.setSearchButtonState(OUString::fromUtf8("value-" + std::to_string(++counter)));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: options_child get|set|count <profile> [value]\n";
        return 2;
    }
    const std::string command = argv[1];
    workbench::StandInHost host =
        workbench::createStandInHost(testing_support::installedSetup(argv[2]));
    PersistentOptions options(host.factory());
    if (command == "get") {
        std::cout << options.getSearchButtonState().toUtf8() << std::endl;
        return 0;
    }
    if (command == "set" && argc == 4) {
        options.setSearchButtonState(OUString::fromUtf8(argv[3]));
        return 0;
    }
    if (command == "count")
        return lcl_countForever(options);
    std::cerr << "options_child: unknown command '" << command << "'\n";
    return 2;
}
