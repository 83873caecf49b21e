#pragma once
// Heap accounting for a benchmark executable: every malloc of the process passes here
// (Qt's and SQLite's included), so a PeakMeter tells the most heap an operation held
// above what was held before it. Include it in one source file of the executable only.
#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);
void __libc_free(void *);
}

namespace {
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void counted(void *p)
{
    if (!p)
        return;
    const long long now = g_live.fetch_add((long long)malloc_usable_size(p), std::memory_order_relaxed)
                          + (long long)malloc_usable_size(p);
    long long peak = g_peak.load(std::memory_order_relaxed);
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void uncounted(void *p)
{
    if (p)
        g_live.fetch_sub((long long)malloc_usable_size(p), std::memory_order_relaxed);
}
} // namespace

extern "C" {
void *malloc(size_t n)
{
    void *p = __libc_malloc(n);
    counted(p);
    return p;
}
void *calloc(size_t n, size_t s)
{
    void *p = __libc_calloc(n, s);
    counted(p);
    return p;
}
void *realloc(void *old, size_t n)
{
    uncounted(old);
    void *p = __libc_realloc(old, n);
    counted(p ? p : (n ? old : nullptr));
    return p;
}
void free(void *p)
{
    uncounted(p);
    __libc_free(p);
}
void *memalign(size_t a, size_t n)
{
    void *p = __libc_memalign(a, n);
    counted(p);
    return p;
}
void *aligned_alloc(size_t a, size_t n)
{
    return memalign(a, n);
}
int posix_memalign(void **out, size_t a, size_t n)
{
    *out = memalign(a, n);
    return *out ? 0 : ENOMEM;
}
}

namespace bench {

// Peak heap above the level when it was made.
struct PeakMeter {
    long long base = g_live.load();
    PeakMeter() { g_peak.store(base); }
    long long bytes() const { return g_peak.load() - base; }
    double mb() const { return double(bytes()) / (1024.0 * 1024.0); }
};

} // namespace bench
