#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "check/finding.h"
#include "files/file_error.h"
#include "model/document.h"

namespace kavrel {

// What the check found in one file: its findings, or why it could not be read.
struct CheckedFile {
    std::string path;  // as given on the command line
    Document document;
    std::vector<Finding> findings;
    std::optional<FileError> readError;
};

// One line a finding: "FILE: error: message".
void WriteCheckText(const std::vector<CheckedFile>& files, std::ostream& out);

// One JSON document: {"files":[{"file":..., "errors":n, "warnings":n, "info":n,
// "findings":[{"severity":..., "kind":..., "message":..., "net":..., "chip":..., "pin":...,
// "pins":[...]}]} or {"file":..., "readError":...}], "errors":n, "warnings":n, "info":n,
// "unreadable":n}. Names are given where a finding concerns them.
void WriteCheckJson(const std::vector<CheckedFile>& files, std::ostream& out);

}  // namespace kavrel
