// The yardstick for the window figures: the least an SDL2 app of our kind does. The same
// window and renderer flags as the app, one font and one picture, a single present, then it
// waits on events until it is closed. With --quads N it instead draws N textured quads a frame,
// as fast as it may, for 5 s, and says the CPU time a frame took.
//   esma_minimal PICTURE.png FONT.ttf [--first-frame | --quads N]

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3 || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) return 1;
    SDL_Rect usable{0, 0, 1080, 1920};
    SDL_GetDisplayUsableBounds(0, &usable);
    int h = SDL_min(int(usable.h * 0.92), 1920), w = h * 9 / 16;
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_RenderSetLogicalSize(renderer, 1080, 1920);
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
    TTF_Font* font = TTF_OpenFont(argv[2], 48);
    SDL_Surface* text = font ? TTF_RenderUTF8_Blended(font, "Esma", SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Texture* label = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
    SDL_SetRenderDrawColor(renderer, 13, 18, 41, 255);
    SDL_RenderClear(renderer);
    SDL_Rect at{240, 660, 600, 600};
    SDL_RenderCopy(renderer, picture, nullptr, &at);
    if (text) {
        SDL_Rect under{540 - text->w / 2, 1400, text->w, text->h};
        SDL_RenderCopy(renderer, label, nullptr, &under);
    }
    SDL_RenderPresent(renderer);
    if (argc > 3 && std::strcmp(argv[3], "--first-frame") == 0) SDL_Log("first frame presented at %u ms", SDL_GetTicks());
    if (argc > 4 && std::strcmp(argv[3], "--quads") == 0) {
        // Quads of 160 design pixels, in rows, each with a picture, as the drum draws its rows.
        const int n = std::atoi(argv[4]);
        long frames = 0;
        std::clock_t start = std::clock();
        for (Uint32 until = SDL_GetTicks() + 5000; SDL_GetTicks() < until; ++frames) {
            SDL_SetRenderDrawColor(renderer, 13, 18, 41, 255);
            SDL_RenderClear(renderer);
            std::vector<SDL_Vertex> v;
            std::vector<int> indices;
            for (int q = 0; q < n; ++q) {
                float x = float(q % 6) * 170 + 30 + float(frames % 10), y = float(q / 6 % 11) * 170 + 20;
                int base = int(v.size());
                SDL_Color c{255, 255, 255, 255};
                v.push_back({{x, y}, c, {0, 0}});
                v.push_back({{x + 160, y}, c, {1, 0}});
                v.push_back({{x + 160, y + 160}, c, {1, 1}});
                v.push_back({{x, y + 160}, c, {0, 1}});
                indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
            SDL_RenderGeometry(renderer, picture, v.data(), int(v.size()), indices.data(), int(indices.size()));
            SDL_RenderPresent(renderer);
        }
        double cpu = double(std::clock() - start) / CLOCKS_PER_SEC;
        std::printf("minimal: %.3f ms CPU a frame for %d quads (%ld frames)\n", cpu * 1000 / double(frames), n, frames);
        SDL_Quit();
        return 0;
    }
    SDL_Event e;
    while (SDL_WaitEvent(&e) && e.type != SDL_QUIT) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_RenderPresent(renderer);
    }
    SDL_FreeSurface(text);
    SDL_Quit();
    return 0;
}
