/* The yardstick for the program's start-up and memory: a bare SDL program that opens a window
 * the way the program does (resizable, 1280 x 960, or full screen with the argument
 * "fullscreen") with the same hint for a software window surface, fills that surface black, shows
 * it and waits to be closed. With SDL's default renderer instead, SDL maps its window twice under
 * X11 for OpenGL and loads the GL stack, which is no like-for-like comparison. */
#include <SDL.h>
#include <string.h>

static int show(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return 0;
    SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 0, 0, 0));
    return SDL_UpdateWindowSurface(window) == 0;
}

int main(int argc, char** argv) {
    const int fullscreen = argc > 1 && strcmp(argv[1], "fullscreen") == 0;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("OhmChromatix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 960,
                                          SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window || !show(window)) return 1;
    for (SDL_Event event; SDL_WaitEvent(&event);) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED))
            show(window);
    }
    SDL_Quit();
    return 0;
}
