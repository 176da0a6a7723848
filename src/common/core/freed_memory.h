#pragma once
// Hands back to the system the memory the allocator keeps after large frees. glibc keeps what a
// large read let go (the previous catalogue, the reply's bytes, the reader's buffers: tens of
// megabytes) in its heap for later allocations, resident for the rest of the run; a trim returns
// its free pages. It walks the whole heap, so it runs once a large read has settled, never
// inside one.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pos {

// Called first thing in main, before any thread starts. glibc raises its threshold for serving a
// block from a mapping of its own each time such a block is freed, so after the first large
// catalogue every later reply buffer, reader buffer and record array lands in the heaps instead,
// where it stays resident once freed (the workers' heaps hold tens of megabytes that way). A fixed
// threshold keeps every block of 128 KiB or more in its own mapping, handed back when it is freed.
inline void keepLargeBlocksInTheirOwnMappings() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

inline void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace pos
