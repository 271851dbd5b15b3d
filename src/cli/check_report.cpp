/*
 * Renders the results of a check, either as one plain text line per finding or as one JSON
 * document. In the JSON form, each readable file lists its severity counts and its findings, and
 * an unreadable file gives only its path and read error. Totals across files add up only the
 * readable ones, and a separate count records how many files could not be read. The
 * WriteJsonString overloads do all the quoting, so each value put in the JSON passes through the
 * same escaping.
 */
#include "cli/check_report.h"

#include <cstdio>
#include <string_view>

#include "cli/cli_files.h"
#include "model/unicode.h"

namespace kavrel {

namespace {

void WriteJsonString(std::string_view text, std::ostream& out) {
    out << '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out << "\\\"";
                break;
            case '\\':
                out << "\\\\";
                break;
            case '\n':
                out << "\\n";
                break;
            case '\r':
                out << "\\r";
                break;
            case '\t':
                out << "\\t";
                break;
            default:
                // The cast keeps bytes of 0x80 and above, which are negative where char is signed,
                // out of this branch, so they are copied as they are.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out << escaped;
                } else {
                    out << c;
                }
        }
    }
    out << '"';
}

// Converts UTF-16 text to UTF-8 first so that it goes through the same escaping as byte strings.
void WriteJsonString(std::u16string_view text, std::ostream& out) {
    WriteJsonString(std::string_view(Utf16ToUtf8(text)), out);
}

// Writes only the three key/value pairs without braces, so the caller can place them inside a
// file's object or at the top level.
void WriteTotals(const FindingTotals& totals, std::ostream& out) {
    out << "\"errors\":" << totals.errors << ",\"warnings\":" << totals.warnings
        << ",\"info\":" << totals.infos;
}

// Adds the net, chip and pin keys only when the finding refers to them, so a finding about the
// whole document has just severity, kind and message.
void WriteFinding(const Document& document, const Finding& finding, std::ostream& out) {
    out << "{\"severity\":";
    WriteJsonString(SeverityKey(finding.Severity()), out);
    out << ",\"kind\":";
    WriteJsonString(KindKey(finding.kind), out);
    out << ",\"message\":";
    WriteJsonString(finding.message, out);
    // A net is written when it has either a nonzero number or a name, so a net known only by name
    // still appears.
    if (finding.net != 0 || !finding.netName.empty()) {
        out << ",\"net\":";
        WriteJsonString(finding.netName, out);
    }
    // Chip 0 means no chip; pins are looked up only through a chip, so pin and pins need a nonzero
    // chip to appear.
    if (finding.chip != 0) {
        const Chip& chip = document.ChipAt(finding.chip);
        out << ",\"chip\":";
        WriteJsonString(chip.Name, out);
        if (finding.pin != 0) {
            out << ",\"pin\":";
            // Pin numbers start at 1 and 0 means none, so pin 3 is read from chip.Pins[2].
            WriteJsonString(chip.Pins[static_cast<size_t>(finding.pin - 1)].Name, out);
        }
        if (!finding.pins.empty()) {
            out << ",\"pins\":[";
            for (size_t i = 0; i < finding.pins.size(); ++i) {
                out << (i > 0 ? "," : "");
                WriteJsonString(chip.Pins[static_cast<size_t>(finding.pins[i] - 1)].Name, out);
            }
            out << ']';
        }
    }
    out << '}';
}

}  // namespace

// Findings are written in file order, then in their stored order, and unreadable files produce no
// line here. Messages are flattened with OneLine so each finding stays on a single line.
void WriteCheckText(const std::vector<CheckedFile>& files, std::ostream& out) {
    for (const CheckedFile& file : files) {
        for (const Finding& finding : file.findings) {
            out << file.path << ": " << SeverityKey(finding.Severity()) << ": "
                << Utf16ToUtf8(OneLine(finding.message)) << '\n';
        }
    }
}

// The files array is written in input order. A newline before each entry keeps one file, and one
// finding, per line, while the output stays a single valid JSON value.
void WriteCheckJson(const std::vector<CheckedFile>& files, std::ostream& out) {
    FindingTotals all;
    int32_t unreadable = 0;
    out << "{\"files\":[";
    for (size_t i = 0; i < files.size(); ++i) {
        const CheckedFile& file = files[i];
        out << (i > 0 ? ",\n" : "\n") << "{\"file\":";
        WriteJsonString(file.path, out);
        // An unreadable file closes its object right after readError and skips the totals, so its
        // findings never count towards the overall totals.
        if (file.readError) {
            ++unreadable;
            out << ",\"readError\":";
            WriteJsonString(std::string_view(FileErrorText(*file.readError)), out);
            out << '}';
            continue;
        }
        // The per-file counts are summed into `all` by hand, one field at a time, to give the
        // totals that follow the files array.
        const FindingTotals totals = CountFindings(file.findings);
        all.errors += totals.errors;
        all.warnings += totals.warnings;
        all.infos += totals.infos;
        out << ',';
        WriteTotals(totals, out);
        out << ",\"findings\":[";
        for (size_t k = 0; k < file.findings.size(); ++k) {
            out << (k > 0 ? ",\n" : "\n");
            WriteFinding(file.document, file.findings[k], out);
        }
        out << "]}";
    }
    out << "],\n";
    WriteTotals(all, out);
    out << ",\"unreadable\":" << unreadable << "}\n";
}

}  // namespace kavrel
