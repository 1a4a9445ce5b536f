// Commits one fault of the kind named on the command line, so that the test suite can show the
// sanitizer build reports it. Built only with the sanitizers on.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// volatile keeps the compiler from proving the faults away.
volatile int sink = 0;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sanitizer_selfcheck leak|heap-overflow|use-after-free|"
                             "signed-overflow\n");
        return 2;
    }
    const char* check = argv[1];
    if (std::strcmp(check, "leak") == 0) {
        int* lost = new int[7];
        lost[0] = sink;
        lost = nullptr;
        return 0;
    }
    if (std::strcmp(check, "heap-overflow") == 0) {
        int* block = new int[4];
        const int index = 4 + sink;
        sink = block[index];
        delete[] block;
        return 0;
    }
    if (std::strcmp(check, "use-after-free") == 0) {
        int* block = new int[4];
        delete[] block;
        sink = block[sink];
        return 0;
    }
    if (std::strcmp(check, "signed-overflow") == 0) {
        volatile int large = 2147483647;
        sink = large + 1 + sink;
        return 0;
    }
    std::fprintf(stderr, "unknown check %s\n", check);
    return 2;
}
