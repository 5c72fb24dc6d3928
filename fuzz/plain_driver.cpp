// The corpus run of a fuzz target without libFuzzer: every file named, and every file of every folder named, is
// given to the target once, in name order. The build's tests run each target so over its corpus.
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

// A sanitizer that keeps shadow memory reserves terabytes of address space at its start, so a cap on the address
// space fails the first allocation of every input. Under AddressSanitizer its allocator takes the limit instead:
// an allocation above it is reported, as the fuzzer's memory limit reports it.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QZ_SHADOW_MEMORY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define QZ_SHADOW_MEMORY 1
#endif
#endif

#if defined(__SANITIZE_ADDRESS__)
#define QZ_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QZ_ADDRESS_SANITIZER 1
#endif
#endif

// The memory an input may ask for, in MiB.
#define QZ_MEMORY_LIMIT_MB 4096
#define QZ_TEXT_OF(x) #x
#define QZ_TEXT(x) QZ_TEXT_OF(x)

#ifdef QZ_ADDRESS_SANITIZER
extern "C" const char *__asan_default_options()
{
    return "max_allocation_size_mb=" QZ_TEXT(QZ_MEMORY_LIMIT_MB) ":allocator_may_return_null=0";
}
#endif

int main(int argc, char **argv)
{
#ifndef QZ_SHADOW_MEMORY
    // An input that makes the target ask for gigabytes fails here as it does under the fuzzer's memory limit,
    // instead of taking the machine's memory.
    const rlimit memory{rlim_t(QZ_MEMORY_LIMIT_MB) << 20, rlim_t(QZ_MEMORY_LIMIT_MB) << 20};
    setrlimit(RLIMIT_AS, &memory);
#endif

    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path named(argv[i]);
        if (std::filesystem::is_directory(named)) {
            for (const auto &entry : std::filesystem::directory_iterator(named))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else {
            inputs.push_back(named);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "no input\n");
        return 1;
    }
    for (const auto &input : inputs) {
        std::fprintf(stderr, "%s\n", input.c_str());
        std::ifstream file(input, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (!file.eof() && file.fail()) {
            std::fprintf(stderr, "cannot read %s\n", input.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    }
    std::fprintf(stderr, "%zu inputs\n", inputs.size());
    return 0;
}
