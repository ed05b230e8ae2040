// The solitaire program: the game in a window, the headless script driver with --headless, or
// the gallery of the baked art with --gallery.
#include <iostream>
#include <string_view>
#include <vector>

#include "app/FrontEnds.h"
#include "app/GameParts.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return app::RunProgram(args, std::cin, std::cout, std::cerr, app::GameProgramParts());
}
