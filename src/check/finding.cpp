/*
 * Maps each finding kind to a severity and to names for tools and for the window, counts findings
 * by severity, and formats totals and single findings as text. SeverityOf sits behind
 * Finding::Severity, which both CountFindings and FindingLine go through, so moving a kind to
 * another severity changes its total and its label together. KindKey and SeverityKey give ASCII
 * keys for tool output, while SeverityLabel, TotalsText and FindingLine give the Japanese text the
 * window shows.
 */
#include "check/finding.h"

#include "model/text_columns.h"

namespace kavrel {

// Every enumerator is listed without a default; a value outside them falls through to the final
// return and counts as an error.
FindingSeverity SeverityOf(FindingKind kind) {
    switch (kind) {
        case FindingKind::UnknownNet:
        case FindingKind::DuplicatePinName:
        case FindingKind::DuplicateNetName:
        case FindingKind::UnstorableName:
            return FindingSeverity::Error;
        case FindingKind::EmptyNet:
        case FindingKind::SinglePinNet:
        case FindingKind::UnconnectedPins:
        case FindingKind::ChipWithoutPins:
            return FindingSeverity::Warning;
        case FindingKind::NoConnectionPins:
        case FindingKind::AutomaticNetName:
            return FindingSeverity::Info;
    }
    return FindingSeverity::Error;
}

// Each finding adds to exactly one of the three totals, so errors + warnings + infos equals
// findings.size(); an empty vector gives all zeros.
FindingTotals CountFindings(const std::vector<Finding>& findings) {
    FindingTotals totals;
    for (const Finding& finding : findings) {
        switch (finding.Severity()) {
            case FindingSeverity::Error:
                ++totals.errors;
                break;
            case FindingSeverity::Warning:
                ++totals.warnings;
                break;
            case FindingSeverity::Info:
                ++totals.infos;
                break;
        }
    }
    return totals;
}

// Zero counts are still written: totals {1, 2, 0} give "エラー 1件、警告 2件、情報 0件".
std::u16string TotalsText(const FindingTotals& totals) {
    return u"エラー " + DecimalText(totals.errors) + u"件、警告 " + DecimalText(totals.warnings) +
           u"件、情報 " + DecimalText(totals.infos) + u"件";
}

// The message goes through OneLine so that a name holding a line break cannot split one finding
// over two lines of the window.
std::u16string FindingLine(const Finding& finding) {
    return std::u16string(SeverityLabel(finding.Severity())) + u": " + OneLine(finding.message);
}

// Each break becomes one character and CR LF becomes one, so the result is never longer than the
// input and the reserve is enough; "A\r\nB\rC\n" gives "A↵B↵C↵".
std::u16string OneLine(std::u16string_view text) {
    std::u16string line;
    line.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            line += u'\u21B5';
            // Only an LF directly after a CR is skipped, so "\n\n" still gives two arrows and
            // "\n\r" gives two as well.
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        } else {
            line += text[i];
        }
    }
    return line;
}

// A value outside the enumerators gives an empty key.
std::string_view KindKey(FindingKind kind) {
    switch (kind) {
        case FindingKind::UnknownNet:
            return "unknown-net";
        case FindingKind::DuplicatePinName:
            return "duplicate-pin-name";
        case FindingKind::DuplicateNetName:
            return "duplicate-net-name";
        case FindingKind::UnstorableName:
            return "unstorable-name";
        case FindingKind::EmptyNet:
            return "empty-net";
        case FindingKind::SinglePinNet:
            return "single-pin-net";
        case FindingKind::UnconnectedPins:
            return "unconnected-pins";
        case FindingKind::ChipWithoutPins:
            return "chip-without-pins";
        case FindingKind::NoConnectionPins:
            return "nc-pins";
        case FindingKind::AutomaticNetName:
            return "automatic-net-name";
    }
    return "";
}

std::string_view SeverityKey(FindingSeverity severity) {
    switch (severity) {
        case FindingSeverity::Error:
            return "error";
        case FindingSeverity::Warning:
            return "warning";
        case FindingSeverity::Info:
            return "info";
    }
    return "";
}

// These are the same labels TotalsText spells out, so the totals line and each finding line agree.
std::u16string_view SeverityLabel(FindingSeverity severity) {
    switch (severity) {
        case FindingSeverity::Error:
            return u"エラー";
        case FindingSeverity::Warning:
            return u"警告";
        case FindingSeverity::Info:
            return u"情報";
    }
    return u"";
}

}  // namespace kavrel
