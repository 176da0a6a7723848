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

// Called first thing in main, before any thread starts.
//  - glibc raises its threshold for serving a block from a mapping of its own each time such a
//    block is freed, so after the first large catalogue every later reply buffer, reader buffer
//    and record array lands in the heaps instead, where it stays resident once freed (the
//    workers' heaps hold tens of megabytes that way). A fixed threshold keeps every block of
//    512 KiB or more in its own mapping, handed back when it is freed. Not lower: each object
//    tree the QML engine makes (a page, every delegate, loader and sheet) takes a block of about
//    133 KiB for the while it is made, and a block in a mapping of its own is a map and an unmap
//    each time, each waiting for the process's address-space lock while the workers fault in the
//    pages of a catalogue they read, and the unmap stopping every core the process runs on to
//    flush it: a home made during a catalogue load held the UI thread 50-130 ms that way.
//  - Small blocks freed past the per-thread cache wait in glibc's "fast bins" unmerged, until
//    the next large request in that heap merges them all at once. After a catalogue is let go
//    that is hundreds of thousands of blocks, merged inside whatever request comes next, holding
//    the heap's lock: Qt's network thread growing its list of events for the UI thread, with the
//    UI thread's event queue locked meanwhile, froze the UI thread for 10-25 ms at the start of
//    the next load and over 80 ms on a busy machine. Without fast bins a freed block is merged
//    when it is freed (the per-thread cache still serves the hot sizes).
inline void setUpAllocator() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    mallopt(M_MXFAST, 0);
#endif
}

inline void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace pos
