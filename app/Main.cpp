#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: curova [--headless] [--frames N] [--content DIR]");
            return 0;
        }
    }
    return 0;
}
