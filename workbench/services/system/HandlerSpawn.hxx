// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <sys/types.h>

namespace workbench {

/// A URL handler just started, and the read end of the pipe it writes to.
struct SpawnedHandler {
    pid_t pid = -1;
    int nOutput = -1;
};

/// Starts `handler` with exactly the arguments {handler, url}, without a shell in between, cut
/// off from the host: its standard input is /dev/null (it must not read the commands meant for
/// the host), its standard output and error go to one pipe that the caller reads from
/// `spawned.nOutput`, and it gets no other descriptor of the host, whatever the host has open
/// without close-on-exec. Returns 0, or the errno value of what failed.
int spawnHandler(const std::string& handler, const std::string& url, SpawnedHandler& spawned);

} // namespace workbench
