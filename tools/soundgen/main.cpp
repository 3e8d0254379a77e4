// soundgen: writes the background loops (title01 ... end06), the effect sounds and the silent
// null.wav into <out>/ as 16-bit mono WAV files.
#include "compose.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zemsoundgen <output folder>\n");
        return 2;
    }
    const std::filesystem::path out(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    int failures = 0;
    auto write = [&](const std::string& name, const soundgen::Buffer& buffer) {
        const std::string path = (out / (name + ".wav")).string();
        if (!soundgen::WriteWav(path, buffer)) {
            std::fprintf(stderr, "zemsoundgen: cannot write %s\n", path.c_str());
            ++failures;
        }
    };
    for (const soundgen::Piece& piece : soundgen::ComposeLoops())
        write(piece.name, piece.buffer);
    for (const soundgen::Effect& effect : soundgen::ComposeEffects())
        write(effect.name, effect.buffer);
    return failures ? 1 : 0;
}
