/*
 * Hands the arguments and standard streams to RunGame and returns its exit code.
 */
#include <iostream>

#include "app/run_game.h"

int main(int argc, char** argv) { return doodlewit::RunGame(argc, argv, std::cout, std::cerr); }
