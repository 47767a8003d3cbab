// How much memory a piece of work held at its height: the rise of the process's peak working set
// above the working set before it ran. Pages touched count; address space only reserved does not.
// Meaningful in a fresh process, whose peak so far is close to its working set.
#pragma once

#include <windows.h>
#include <psapi.h>

#include <cstddef>

template <typename Work>
std::size_t PeakGrowth(Work&& work) {
    PROCESS_MEMORY_COUNTERS before{}, after{};
    GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before);
    work();
    GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof after);
    return after.PeakWorkingSetSize > before.WorkingSetSize ? after.PeakWorkingSetSize - before.WorkingSetSize
                                                            : 0;
}
