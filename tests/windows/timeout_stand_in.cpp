// timeout.exe for wine, which has none: notes the arguments it was given in TIMEOUT.RAN in the
// current folder and returns at once, as a key pressed at the first moment would.
#include <cstdio>

int main(int argc, char** argv) {
    std::FILE* note = std::fopen("TIMEOUT.RAN", "w");
    if (note == nullptr) return 1;
    for (int i = 1; i < argc; ++i) std::fprintf(note, i == 1 ? "%s" : " %s", argv[i]);
    return std::fclose(note) == 0 ? 0 : 1;
}
