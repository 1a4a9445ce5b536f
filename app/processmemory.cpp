#include "processmemory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void tuneAllocatorForLongNumbers()
{
#if defined(M_TRIM_THRESHOLD) && defined(M_MMAP_THRESHOLD)
    // A solution at the widest settings is a 120 KB string, made afresh for every wrong answer.
    // By default glibc gives blocks of that size back to the system as soon as they are freed, so
    // every answer paid for the same pages again in page faults. Keeping up to a few megabytes
    // of freed memory costs little next to Qt's own footprint.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
#endif
}
