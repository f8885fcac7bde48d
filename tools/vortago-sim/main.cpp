// vortago-sim: runs the game headless from a script, prints its state and writes PNGs.
int main() { return 0; }
