/*
 * Hands the command line to runProgram and returns its exit status.
 */
#include "app/lib/Program.h"

int main(int argc, char** argv) { return wh::runProgram(argc, argv); }
