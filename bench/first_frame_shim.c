// Preloaded into the game by game_bench.sh: notes when the first frame reaches the window (the
// wall clock in nanoseconds, written to $VORTAGO_FIRST_FRAME_FILE), whichever way it presents.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static void NoteFirstFrame(void) {
  static int noted;
  if (noted) return;
  noted = 1;
  const char* path = getenv("VORTAGO_FIRST_FRAME_FILE");
  FILE* out = path ? fopen(path, "w") : NULL;
  if (!out) return;
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  fprintf(out, "%lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
  fclose(out);
}

int SDL_UpdateWindowSurface(void* window) {
  static int (*real)(void*);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  const int result = real(window);
  NoteFirstFrame();
  return result;
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  static int (*real)(void*, const void*, int);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
  const int result = real(window, rects, count);
  NoteFirstFrame();
  return result;
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  NoteFirstFrame();
}
