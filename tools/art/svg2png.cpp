// Rasterise SVGs through SDL2_image (nanosvg) exactly as the game does; save PNGs.
// usage: svg2png <scale> <outdir> file.svg...
#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <string>
int main(int argc, char** argv) {
    if (argc < 4)
        return 2;
    float scale = std::stof(argv[1]);
    std::string out = argv[2];
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    int bad = 0;
    for (int i = 3; i < argc; ++i) {
        std::string in = argv[i];
        // The native load only serves to learn the width and height, because the sized load below
        // takes pixels, not a factor.
        SDL_Surface* native = IMG_Load(in.c_str());
        if (!native) {
            std::printf("FAIL %s: %s\n", in.c_str(), IMG_GetError());
            ++bad;
            continue;
        }
        int w = native->w, h = native->h;
        SDL_FreeSurface(native);
        SDL_RWops* rw = SDL_RWFromFile(in.c_str(), "rb");
        // Adding 0.5 before the cast rounds to the nearest pixel: 33 wide at scale 1.5 is 49.5,
        // which becomes 50.
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, int(w * scale + 0.5f), int(h * scale + 0.5f));
        SDL_RWclose(rw);
        if (!s) {
            std::printf("FAIL sized %s\n", in.c_str());
            ++bad;
            continue;
        }
        std::string base = in.substr(in.find_last_of('/') + 1);
        // Drops a four-character extension, so art/car.svg gives car; inputs must end in one.
        base = base.substr(0, base.size() - 4);
        std::string dst = out + "/" + base + ".png";
        IMG_SavePNG(s, dst.c_str());
        std::printf("ok %s native %dx%d\n", base.c_str(), w, h);
        SDL_FreeSurface(s);
    }
    IMG_Quit();
    SDL_Quit();
    // A failed input is counted and skipped so the others still convert, and the exit code reports
    // it here.
    return bad ? 1 : 0;
}
