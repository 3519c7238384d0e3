// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "HandlerRuns.hxx"
#include "HandlerSpawn.hxx"

#include <cstddef>
#include <memory>

namespace workbench {

/// Watches a handler on a thread of its own, which neither the host nor the handler waits for:
/// it reads what the handler writes, reaps the handler when it ends (so it never lingers as a
/// zombie) and tells `runs` how run `nRun` ended, with its output. A process the handler left
/// behind that still holds the output pipe (a browser it started) delays none of it.
void watchHandler(SpawnedHandler spawned, std::shared_ptr<HandlerRuns> runs, std::size_t nRun);

} // namespace workbench
