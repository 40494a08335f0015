// Ships SVG sprites rasterised at the sizes they are drawn:
// raster_art <manifest.json> <assets folder> <output folder>.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "raster_art/RasterMaker.h"
#include "raster_art/RasterManifest.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: raster_art <manifest.json> <assets folder> <output folder>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    std::string error;
    const auto manifest = RasterManifest::Parse(text, error);
    // Reading through the buffer iterator leaves the stream's flags alone, so in is false here
    // only if the file could not be opened. Parse has then been given empty text and has set its
    // own error, which the message passes over for the real cause.
    if (!in || !manifest) {
        std::cerr << "raster_art: " << argv[1] << ": " << (in ? error : "cannot be read") << "\n";
        return 1;
    }
    if (!RasterMaker::Make(*manifest, argv[2], argv[3], error)) {
        std::cerr << "raster_art: " << error << "\n";
        return 1;
    }
    return 0;
}
