// What the program holds while it runs: its web engine's processes and its resident memory,
// read from /proc for the program and every process it started.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace vesmira::linuxtest {

// The web engine's helper processes: its zygotes, its GPU and utility processes, its renderers.
std::vector<pid_t> engineProcesses(pid_t program);
// The engine's page processes: those forked by its zygote, itself an engine process, or, without
// a zygote, started as renderers.
std::vector<pid_t> renderers(pid_t program);
// Resident memory of the program and all its descendants, in kilobytes (VmRSS summed).
long residentKilobytes(pid_t program);
// The same, by process name ("vesmira", "QtWebEngineProc", ...), summed over processes of one name.
std::map<std::string, long> residentKilobytesByName(pid_t program);

}  // namespace vesmira::linuxtest
