#ifndef PROCESSMEMORY_H
#define PROCESSMEMORY_H

// Sets how the C library's allocator treats the long texts of the widest settings. Called once,
// first thing in main(), and by the benchmarks, so that they measure the program as it runs.
void tuneAllocatorForLongNumbers();

#endif
