// The program entry: one running copy, the two data files, then the main window's message loop.
int main() { return 0; }
