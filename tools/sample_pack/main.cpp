// bwk-make-sample-pack [--font FILE] OUTDIR: writes the sample data pack.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "pack_writer.h"

namespace {

// Used when no --font argument is given.
const char* const kDefaultFont = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";

int Usage() {
    std::fprintf(stderr, "usage: bwk-make-sample-pack [--font FILE] OUTDIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string font = kDefaultFont;
    std::string outDir;
    // --font takes the next argument. The first argument not starting with '-' is the output
    // directory. Anything else prints usage and exits with 2, including a second directory or a
    // --font with nothing after it.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc) {
            font = argv[++i];
        } else if (outDir.empty() && argv[i][0] != '-') {
            outDir = argv[i];
        } else {
            return Usage();
        }
    }
    if (outDir.empty()) return Usage();
    // IMG_Init returns the flags it managed to initialise, so zero means PNG support is
    // unavailable.
    if (TTF_Init() != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "bwk-make-sample-pack: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    try {
        WritePack(outDir, font);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bwk-make-sample-pack: %s\n", error.what());
        status = 1;
    }
    // Both libraries are shut down whether or not WritePack threw.
    IMG_Quit();
    TTF_Quit();
    return status;
}
