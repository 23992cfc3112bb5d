// The leak check at the end of a sanitizer run must not fail on a dynamic
// TLS block (the thread-local data of a library loaded at run time, which
// glibc allocates with malloc) that starts 16 bytes into a page.
//
// gcc 12's sanitizer runtime takes such a block for one of glibc 2.19-2.24,
// which had a 16-byte header before the block, and reads the allocator's
// own chunk header as the block's start and size. At exit the leak checker
// then scans that made-up range and dies: "Tracer caught signal 11". In the
// suite this happened by chance to tests that decode a JPEG picture (Qt's
// JPEG plugin loads libjpeg, which has thread-local data). scripts/test turns
// the runtime's tracking of such blocks off (intercept_tls_get_addr=0); the
// blocks are still found, as heap blocks the thread's block table points to.
//
// This program lays its allocations out so that the block lands there, and
// ends normally; it is skipped (77) when the block landed elsewhere.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MODULE\n", argv[0]);
        return 2;
    }
    void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto* value = reinterpret_cast<int* (*)()>(dlsym(module, "SanitizeTlsValue"));
    if (!value) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    // The allocator hands out the small blocks of one size one after the
    // other, 32 bytes apart: stop where the next one starts 16 bytes into
    // a page, and let the first touch of the module's data take it.
    std::vector<void*> taken;
    taken.reserve(1 << 16);
    for (int i = 0; i < (1 << 16); ++i) {
        void* p = std::malloc(4);
        taken.push_back(p);
        if (reinterpret_cast<std::uintptr_t>(p) % 4096 == 4096 - 16)
            break;
    }
    int* block = value();
    *block = 1;
    const auto offset = reinterpret_cast<std::uintptr_t>(block) % 4096;
    for (void* p : taken)
        std::free(p);
    if (offset != 16) {
        std::printf("the block starts %zu bytes into its page; nothing to check\n", static_cast<size_t>(offset));
        return 77;
    }
    std::printf("the block starts 16 bytes into its page\n");
    return 0;
}
