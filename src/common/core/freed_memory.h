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

inline void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace pos
