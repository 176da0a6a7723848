#include "common/log/call_trace.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#if defined(__has_include)
#if __has_include(<unwind.h>) && __has_include(<dlfcn.h>) && __has_include(<cxxabi.h>)
#define POS_HAS_UNWIND 1
#include <cxxabi.h>
#include <dlfcn.h>
#include <unwind.h>
#endif
#endif

namespace pos {

namespace {

struct SiteKey {
    const char* file;
    const char* function;
    unsigned line;
    bool operator==(const SiteKey&) const = default;
};
struct SiteHash {
    size_t operator()(const SiteKey& k) const noexcept {
        return std::hash<const void*>()(k.file) ^ (std::hash<const void*>()(k.function) << 1) ^ (size_t(k.line) << 7);
    }
};

std::mutex& cacheMutex() {
    static std::mutex m;
    return m;
}

const char* shortFile(const char* file) {
    // The build gives absolute paths; from the source tree's own folder on is enough to find it.
    const char* best = nullptr;
    for (const char* root : {"/src/", "/tests/", "/packages/", "/tools/", "/benchmarks/"}) {
        for (const char* p = std::strstr(file, root); p; p = std::strstr(p + 1, root)) best = best && best > p ? best : p;
    }
    return best ? best + 1 : file;
}

#ifdef POS_HAS_UNWIND
// Walks the stack only as far as the frame after `target`: the walk costs per frame, and a
// warning needs two or three frames, not the whole stack.
struct OuterWalk {
    void* target;
    void* outer = nullptr;
    bool passed = false;
    int left = 16;
    // Where the two return addresses lie (x86-64: just below the CFA of the frame each returns
    // from; the unwinder pairs a frame's return address with that CFA).
    _Unwind_Word targetSlot = 0;  // holds `target`
    _Unwind_Word outerSlot = 0;   // holds `outer`
};

_Unwind_Reason_Code stepToOuter(_Unwind_Context* context, void* arg) {
    auto* walk = static_cast<OuterWalk*>(arg);
    void* ip = reinterpret_cast<void*>(_Unwind_GetIP(context));
    const _Unwind_Word slot = _Unwind_GetCFA(context) - sizeof(void*);
    if (walk->passed) {
        walk->outer = ip;
        walk->outerSlot = slot;
        return _URC_END_OF_STACK;
    }
    if (ip == walk->target) {
        walk->passed = true;
        walk->targetSlot = slot;
    }
    return --walk->left > 0 ? _URC_NO_REASON : _URC_END_OF_STACK;
}

// Collects the frames after `target`, up to `count` of them.
struct OuterFramesWalk {
    void* target{};
    int count{};
    std::vector<void*> frames{};
    bool passed = false;
    int left = 64;
};

_Unwind_Reason_Code stepOutwards(_Unwind_Context* context, void* arg) {
    auto* walk = static_cast<OuterFramesWalk*>(arg);
    void* ip = reinterpret_cast<void*>(_Unwind_GetIP(context));
    if (walk->passed) {
        if (ip) walk->frames.push_back(ip);
        if (int(walk->frames.size()) >= walk->count) return _URC_END_OF_STACK;
    } else if (ip == walk->target) {
        walk->passed = true;
    }
    return --walk->left > 0 ? _URC_NO_REASON : _URC_END_OF_STACK;
}

// "function + 0x1c (module)" of a return address. Cached per address.
QByteArray describeFrame(void* outer) {
    static std::unordered_map<void*, QByteArray> cache;
    std::lock_guard lock(cacheMutex());
    auto it = cache.find(outer);
    if (it != cache.end()) return it->second;
    QByteArray text;
    Dl_info info{};
    if (dladdr(outer, &info) && info.dli_fname) {
        const char* slash = std::strrchr(info.dli_fname, '/');
        const QByteArray module(slash ? slash + 1 : info.dli_fname);
        if (info.dli_sname && info.dli_saddr) {
            int status = 0;
            char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
            text = status == 0 && demangled ? QByteArray(demangled) : QByteArray(info.dli_sname);
            std::free(demangled);
            text += " + 0x" + QByteArray::number(qulonglong(static_cast<char*>(outer) - static_cast<char*>(info.dli_saddr)), 16);
            text += " (" + module + ')';
        } else {
            // Not exported: the module offset is what addr2line takes.
            text = module + "+0x" +
                   QByteArray::number(qulonglong(static_cast<char*>(outer) - static_cast<char*>(info.dli_fbase)), 16);
        }
    } else {
        text = "0x" + QByteArray::number(qulonglong(reinterpret_cast<quintptr>(outer)), 16);
    }
    if (cache.size() > 50000) cache.clear();
    return cache.emplace(outer, text).first->second;
}

#if defined(__x86_64__)
// Unwinding costs several times the writing of a whole entry, and a warning is logged from the
// same few call sites again and again. A call site always reaches the logger through the same
// frames, and the function that logged keeps the same frame size at that call (unless it sizes
// its stack at run time), so where the two return addresses lie, counted from this function's
// frame, is learned per call site from the walk. It is trusted once two walks agreed, and each
// use checks that the logger's frames are where they were (the slot still holds the call site).
struct Slots {
    std::ptrdiff_t target = 0;  // from the frame address of outerFrame
    std::ptrdiff_t outer = 0;
    bool confirmed = false;
    bool unstable = false;  // two walks disagreed: always walk
};

std::unordered_map<void*, Slots>& slotCache() {
    static std::unordered_map<void*, Slots> cache;
    return cache;
}
#endif
#endif

}  // namespace

QByteArray callSiteFrame(const std::source_location& where) {
    static std::unordered_map<SiteKey, QByteArray, SiteHash> cache;
    const SiteKey key{where.file_name(), where.function_name(), where.line()};
    std::lock_guard lock(cacheMutex());
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    QByteArray text(where.function_name());
    text += " (";
    text += shortFile(where.file_name());
    text += ':';
    text += QByteArray::number(where.line());
    text += ')';
    if (cache.size() > 50000) cache.clear();  // generated call sites cannot grow it without bound
    return cache.emplace(key, text).first->second;
}

QByteArray outerFrame(void* returnAddress) {
#ifdef POS_HAS_UNWIND
    void* outer = nullptr;
#if defined(__x86_64__)
    char* const frame = static_cast<char*>(__builtin_frame_address(0));
    {
        std::lock_guard lock(cacheMutex());
        const auto it = slotCache().find(returnAddress);
        if (it != slotCache().end() && it->second.confirmed &&
            *reinterpret_cast<void* const*>(frame + it->second.target) == returnAddress)
            outer = *reinterpret_cast<void* const*>(frame + it->second.outer);
    }
#endif
    if (!outer) {
        OuterWalk walk{returnAddress};
        _Unwind_Backtrace(stepToOuter, &walk);
        outer = walk.outer;
        if (!outer) return {};
#if defined(__x86_64__)
        // Learn the slots only where they hold what the walk found.
        const auto* targetSlot = reinterpret_cast<void* const*>(walk.targetSlot);
        const auto* outerSlot = reinterpret_cast<void* const*>(walk.outerSlot);
        if (targetSlot && outerSlot && *targetSlot == returnAddress && *outerSlot == outer) {
            const Slots seen{reinterpret_cast<const char*>(targetSlot) - frame, reinterpret_cast<const char*>(outerSlot) - frame};
            std::lock_guard lock(cacheMutex());
            if (slotCache().size() > 50000) slotCache().clear();
            auto [it, fresh] = slotCache().try_emplace(returnAddress, seen);
            if (!fresh && !it->second.unstable) {
                if (it->second.target == seen.target && it->second.outer == seen.outer)
                    it->second.confirmed = true;
                else
                    it->second = Slots{seen.target, seen.outer, false, true};
            }
        }
#endif
    }
    return describeFrame(outer);
#else
    (void)returnAddress;
    return {};
#endif
}

QList<QByteArray> outerFrames(void* returnAddress, int count) {
    QList<QByteArray> out;
#ifdef POS_HAS_UNWIND
    if (count <= 0) return out;
    OuterFramesWalk walk{returnAddress, count, {}};
    walk.frames.reserve(size_t(count));
    _Unwind_Backtrace(stepOutwards, &walk);
    out.reserve(qsizetype(walk.frames.size()));
    for (void* frame : walk.frames) out.append(describeFrame(frame));
#else
    (void)returnAddress;
    (void)count;
#endif
    return out;
}

}  // namespace pos
