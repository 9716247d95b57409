// zeko16's entry point: starts the application and returns its exit code.
// The shell and the Qt renderer grow behind this; for now it only starts and exits cleanly.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::puts("zeko16");
    return 0;
}
