// Zedline's entry point.
#include <cstdio>

int main(int argc, char** argv) {
    std::puts("Zedline: the engine foundation is in place, but there is no playable level yet.");
    std::puts("Run `make test` to build and run the test suite.");
    return 0;
}
