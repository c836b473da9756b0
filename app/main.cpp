#include <cstdio>

#include "engine/core/app.h"

int main() {
  engine::App app;
  app.StepFrames(2);
  std::puts("doodlewit");
  return 0;
}
