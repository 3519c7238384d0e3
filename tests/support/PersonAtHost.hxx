// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/core/HostSetup.hxx>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// The person at a stand-in host, for the host's message boxes: gives every yes/no question the
/// same answer and keeps each as "<caption> | <message>". Must outlive the host it sits at.
class PersonAtHost {
public:
    /// Makes this person `setup`'s askYesNo; no answer: nobody sits there, the hook stays empty.
    void sitAt(workbench::HostSetup& setup, std::optional<bool> answer) {
        if (answer)
            setup.askYesNo = [this, bYes = *answer](const std::string& caption,
                                                    const std::string& message) {
                questions.push_back(caption + " | " + message);
                return bYes;
            };
    }

    std::vector<std::string> questions;
};

} // namespace testing_support
