/*
 * Runs the command-line program on top of CLI11. It declares the export, import and check
 * subcommands and binds their options and flags to local variables, then parses the arguments.
 * Afterwards it turns those values into each command's options struct and calls the one command
 * that was given. Parse problems, a missing or unknown command, and the commands' own results all
 * come back as a CliStatus converted to an int exit code.
 */
#include "cli/cli_app.h"

#include <CLI/CLI.hpp>

#include "cli/check_command.h"
#include "cli/export_command.h"
#include "cli/import_command.h"
#include "kavrel_version.h"

namespace kavrel {

namespace {

constexpr std::string_view kProgram = "kavrel-cli";

// Gives the enum's numeric value as the process exit code, for example CliStatus::Usage becomes
// 64.
int Status(CliStatus status) {
    return static_cast<int>(status);
}

}  // namespace

std::string CliVersionText() {
    return std::string(kProgram) + " " + std::string(kVersionText);
}

int RunCli(const std::vector<std::string>& args, CliStreams streams) {
    CLI::App app{"Kavrel netlist files without the window: import, export and check.",
                 std::string(kProgram)};
    app.set_version_flag("--version", CliVersionText());
    app.require_subcommand(0, 1);  // none is reported below, naming a mistyped command
    app.failure_message(CLI::FailureMessage::simple);

    ExportOptions exportOptions;
    CLI::App* exportCommand = app.add_subcommand(
        "export",
        "Write the .NET netlist and the .NCP file of NC pins, as the export window does.");
    exportCommand
        ->add_option("PROJECT", exportOptions.project, "the .KVR file, - for standard input")
        ->required();
    exportCommand->add_option("-o,--output", exportOptions.output,
                              "the .NET file to write (the .NCP goes beside it), - for standard "
                              "output (the .NET text only; default: PROJECT with .NET; standard "
                              "output for -)");
    // Bound to a bool rather than the enum; it is turned into NetlistForm only after parsing, when
    // export was chosen.
    bool onePerLine = false;
    exportCommand->add_flag("--one-net-per-line", onePerLine,
                            "the one-net-per-line form instead of the DK standard form");
    exportCommand->add_flag("--rename-auto", exportOptions.renameAutomatic,
                            "number the automatic net names N0001, ... and sort the nets");
    // The CLI offers --no-sort while the options struct holds sortNets, so the flag is inverted
    // after parsing.
    bool exportNoSort = false;
    exportCommand->add_flag("--no-sort", exportNoSort, "with --rename-auto: keep the net order");

    ImportOptions import;
    CLI::App* importCommand = app.add_subcommand(
        "import", "Import a .NET netlist into a project file, as the window does.");
    importCommand->add_option("NETLIST", import.netlist, "the .NET file, - for standard input")
        ->required();
    importCommand->add_option("-o,--output", import.output,
                              "the .KVR file to write, - for standard output "
                              "(default: NETLIST with .KVR; standard output for -)");
    bool importNoSort = false;
    importCommand->add_flag("--no-sort", importNoSort, "keep the nets in file order");

    std::vector<std::string> checkFiles;
    std::string checkFormat = "text";
    CLI::App* checkCommand = app.add_subcommand(
        "check",
        "Check .KVR or .NET files for wiring mistakes. Exit status 0: nothing to report, "
        "1: warnings, 2: errors, 3: a file could not be read.");
    checkCommand->add_option("FILE", checkFiles, "files to check, - for standard input")
        ->required();
    // Any value other than text or json makes parsing throw a ParseError, which ends in the usage
    // status.
    checkCommand->add_option("--format", checkFormat, "text (one line a finding) or json")
        ->check(CLI::IsMember({"text", "json"}));

    app.allow_extras();  // the words before a command; each command takes no extras

    // Drops args[0], the program name; with an empty args the list stays empty instead of starting
    // past the end.
    std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
    std::reverse(rest.begin(), rest.end());  // CLI11 takes the arguments last first
    try {
        app.parse(rest);
    } catch (const CLI::Success& success) {
        return app.exit(success, streams.out, streams.err);
    } catch (const CLI::ParseError& error) {
        // Every parse error uses the same form: program name, CLI11's message, then a hint to run
        // --help.
        streams.err << kProgram << ": " << error.what() << " (" << kProgram << " --help)\n";
        return Status(CliStatus::Usage);
    }

    // Because extras are allowed, a mistyped command is not a parse error and shows up here with
    // no subcommand. The first leftover word picks the message: "--frob" gives "unknown option:
    // --frob" and "exprot" gives "unknown command: exprot".
    if (app.get_subcommands().empty()) {
        const std::vector<std::string> extras = app.remaining();
        std::string problem = "a command is required: export, import or check";
        if (!extras.empty()) {
            problem = (extras.front().starts_with('-') ? "unknown option: " : "unknown command: ") +
                      extras.front();
        }
        streams.err << kProgram << ": " << problem << " (" << kProgram << " --help)\n";
        return Status(CliStatus::Usage);
    }
    // At most one subcommand can be parsed, so if neither export nor import was, the remaining
    // case below is check.
    if (exportCommand->parsed()) {
        exportOptions.form = onePerLine ? NetlistForm::OneNetPerLine : NetlistForm::DkStandard;
        exportOptions.sortNets = !exportNoSort;
        return Status(RunExport(exportOptions, streams));
    }
    if (importCommand->parsed()) {
        import.sortNets = !importNoSort;
        return Status(RunImport(import, streams));
    }
    // Maps the validated --format text to CheckFormat, with text as the default.
    return Status(RunCheck(checkFiles,
                           checkFormat == "json" ? CheckFormat::Json : CheckFormat::Text, streams));
}

}  // namespace kavrel
