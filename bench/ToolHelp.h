#pragma once
// --help of the benchmarks and sample tools: the usage on standard output, nothing run.

#include <cstdio>
#include <cstring>

namespace bench {

// True (after printing `usage` on standard output) when the command line asks for help.
inline bool answeredHelp(int argc, char** argv, const char* usage) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            return true;
        }
    }
    return false;
}

}  // namespace bench
