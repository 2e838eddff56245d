#include "app/Shell.h"

#include <iostream>

int main(int argc, char** argv) { return app::RunShell({argv + 1, argv + argc}, std::cout, std::cerr); }
