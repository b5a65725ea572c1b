// Headless runner: boots the engine with the simulated clock, steps frames and prints a summary.
#include <cstdio>

int main(int, char**) {
  std::printf("marovia: nothing to run yet\n");
  return 0;
}
