// artgen: draws every picture of the game and synthesises its sounds.
//   artgen              rewrites the files under the source tree's content/
//   artgen --out DIR    writes the same tree under DIR instead
#include <cstring>
#include <filesystem>
#include <iostream>

#include "tools/artgen/Outputs.h"

int main(int argc, char** argv) {
    std::filesystem::path root = CUROVA_SOURCE_CONTENT;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            root = argv[++i];
        } else {
            std::cerr << "usage: artgen [--out DIR]\n";
            return 2;
        }
    }
    if (!Artgen::WriteOutputs(root, std::cout)) return 1;
    std::cout << "[artgen] wrote " << Artgen::AllOutputs().size() << " files under " << root.string() << "\n";
    return 0;
}
