// A module with four bytes of thread-local data: each thread that first
// touches it has the dynamic loader allocate the block with malloc.
namespace {
thread_local int value;
}

extern "C" __attribute__((visibility("default"))) int* SanitizeTlsValue()
{
    return &value;
}
