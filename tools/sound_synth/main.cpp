// Writes the game's sound effects and music loop as WAV files: sound_synth <output folder>.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "sound_synth/SoundSynth.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sound_synth <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    SoundSynth synth;
    for (const std::string& name : SoundSynth::Names()) {
        const std::filesystem::path path = folder / (name + ".wav");
        // Binary mode keeps the encoded bytes free of newline translation, and trunc replaces
        // whatever an earlier run left under the same name.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << SoundSynth::EncodeWav(synth.Render(name));
        // A failed open also leaves the stream in a failed state, so this test covers a file that
        // was not opened.
        if (!out) {
            std::cerr << "sound_synth: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
