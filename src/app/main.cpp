// The solitaire program: the headless script driver with --headless, otherwise the window.
#include <iostream>
#include <string_view>
#include <vector>

#include "app/FrontEnds.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return app::RunProgram(args, std::cin, std::cout, std::cerr);
}
