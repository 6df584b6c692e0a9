// SPDX-License-Identifier: GPL-3.0-or-later
// Replays inputs through a fuzz target without libFuzzer: every file of the
// folders (or files) given, once. The suite runs the stored corpus this way,
// so an input that once failed stays a test.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t dimensione);

int main(int argc, char **argv)
{
    namespace fs = std::filesystem;
    std::size_t eseguiti = 0;
    const auto esegui = [&](const fs::path &file) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> byte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(byte.data()), byte.size());
        ++eseguiti;
    };
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (const auto &voce : fs::directory_iterator(argv[i]))
                if (voce.is_regular_file())
                    esegui(voce.path());
        } else {
            esegui(argv[i]);
        }
    }
    std::printf("%zu inputs\n", eseguiti);
    return eseguiti > 0 ? 0 : 1;
}
