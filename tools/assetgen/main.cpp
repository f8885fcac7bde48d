// assetgen: writes the palette and the sprite sheet into the folder given as its argument.
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: assetgen OUTDIR\n");
    return 2;
  }
  return 0;
}
