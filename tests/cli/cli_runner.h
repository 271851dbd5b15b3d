/*
 * Runs the built kavrel-cli through the shell for tests. Its standard input, output and error go
 * through files in a fresh temporary folder, and the output files are read back into a CliRun.
 */
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace kavrel::test {

// What one run of kavrel-cli did.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Wraps a word in single quotes for the shell. Each quote inside becomes '\'' (close, escaped
// quote, reopen), so the shell passes every other character through literally.
inline std::string ShellQuoted(std::string_view word) {
    std::string quoted = "'";
    for (const char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Runs the built kavrel-cli with `args` in the folder `dir`, `input` on its standard input.
inline CliRun RunKavrelCli(const std::vector<std::string>& args, const std::filesystem::path& dir,
                           std::string_view input = {}) {
    TempFolder streams;
    WriteBytes(streams / "in", input);
    std::string command = "cd " + ShellQuoted(dir.string()) + " && " + ShellQuoted(KAVREL_CLI_PATH);
    for (const std::string& arg : args) {
        command += " " + ShellQuoted(arg);
    }
    command += " <" + ShellQuoted((streams / "in").string()) + " >" +
               ShellQuoted((streams / "out").string()) + " 2>" +
               ShellQuoted((streams / "err").string());
    const int wait = std::system(command.c_str());
    CliRun run;
    // status stays -1 when the shell did not exit normally, for example when a signal killed it.
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    run.out = ReadBytes(streams / "out");
    run.err = ReadBytes(streams / "err");
    return run;
}

}  // namespace kavrel::test
