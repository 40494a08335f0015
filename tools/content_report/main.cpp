// content_report ASSETS_DIR DICT_DIR [--positions N]
// Reads the catalogue, word lists and position files in ASSETS_DIR (the build's assets), prints
// the ramp goals and the ramp by position, graded by the scowl bands in DICT_DIR, and exits 1 if a
// goal is not met. With --positions N it prints the Markdown table of positions 1 to N instead and
// reads no layouts.
#include <cstdio>
#include <exception>
#include <string>

#include "content_report/RampReport.h"
#include "content_report/ShippedCatalogue.h"
#include "theme_check/WordList.h"

int main(int argc, char** argv) {
    const bool table = argc == 5 && std::string(argv[3]) == "--positions";
    if (argc != 3 && !table) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR DICT_DIR [--positions N]\n", argv[0]);
        return 2;
    }
    try {
        const WordList bands = WordList::FromScowl(argv[2]);
        const RampReport report(ShippedCatalogue::Load(argv[1], !table), bands);
        if (table) {
            std::printf("%s", report.PositionTable(std::stoi(argv[4])).c_str());
            return 0;
        }
        std::printf("%s", report.Format().c_str());
        if (!report.AllMet()) {
            std::fprintf(stderr, "content_report: the shipped catalogue misses a ramp goal (FAIL above)\n");
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "content_report: %s\n", error.what());
        return 2;
    }
}
