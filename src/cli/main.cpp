#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

// Turns off C stdio syncing and passes the standard streams and all arguments to RunCli, whose
// status is the exit code.
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv, argv + argc);
    return kavrel::RunCli(args, {std::cin, std::cout, std::cerr});
}
