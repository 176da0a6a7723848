#include "common/log/call_trace.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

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
};

_Unwind_Reason_Code stepToOuter(_Unwind_Context* context, void* arg) {
    auto* walk = static_cast<OuterWalk*>(arg);
    void* ip = reinterpret_cast<void*>(_Unwind_GetIP(context));
    if (walk->passed) {
        walk->outer = ip;
        return _URC_END_OF_STACK;
    }
    if (ip == walk->target) walk->passed = true;
    return --walk->left > 0 ? _URC_NO_REASON : _URC_END_OF_STACK;
}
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
    OuterWalk walk{returnAddress};
    _Unwind_Backtrace(stepToOuter, &walk);
    void* outer = walk.outer;
    if (!outer) return {};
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
#else
    (void)returnAddress;
    return {};
#endif
}

}  // namespace pos
