// The yardstick for the window figures: the least an SDL2 app of our kind does. The same
// window and renderer flags as the app, one font and one picture, a single present, then it
// waits on events until it is closed.
//   esma_minimal PICTURE.png FONT.ttf

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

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
    if (argc > 3) SDL_Log("first frame presented at %u ms", SDL_GetTicks());
    SDL_Event e;
    while (SDL_WaitEvent(&e) && e.type != SDL_QUIT) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_RenderPresent(renderer);
    }
    SDL_FreeSurface(text);
    SDL_Quit();
    return 0;
}
