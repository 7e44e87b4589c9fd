/*
 * Reads this process's memory figures from Linux's /proc/self/status, and gives 0 where the file
 * or the field is absent.
 */
#include "playtest/memory_use.h"

#include <cstdlib>

#include "engine/resources/resources.h"

namespace {

int StatusMiB(std::string_view field) {
    const std::string status = ReadWholeFile("/proc/self/status").value_or("");
    const size_t at = status.find(field);
    // The file counts in kB, so "204800 kB" gives 200; atoi skips the blanks and stops at the
    // unit.
    return at == status.npos ? 0 : std::atoi(status.c_str() + at + field.size()) / 1024;
}

}  // namespace

int ResidentMiB() { return StatusMiB("VmRSS:"); }
int PeakResidentMiB() { return StatusMiB("VmHWM:"); }
