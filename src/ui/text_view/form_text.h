#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "files/file_error.h"
#include "files/file_system_calls.h"
#include "model/document.h"
#include "textout/netlist_form.h"
#include "ui/controls/all_controls.h"

namespace kavrel {

// The text view "formText": shows the netlist text of the document in the form chosen below it,
// lets the user edit it, and saves it through WriteNetlistFiles as a .NET file with the NC pin
// file (.NCP) beside it.
// Resizable; the text fills the window above the panel frmInit2, which stays centred below it.
// The document is only read; the main window takes no input while this window is open.
class FormText : public Form {
  public:
    // Design sizes in twips.
    static constexpr int32_t kDesignClientWidth = 9120;
    static constexpr int32_t kDesignClientHeight = 8625;
    static constexpr int32_t kPanelWidth = 5655;
    static constexpr int32_t kPanelHeight = 1095;

    // `calls` lets tests make writing fail.
    FormText(const Document& document, PlatformServices& platform,
             FileSystemCalls& calls = FileSystemCalls::System());

    // ===== Controls =====
    TextBox& txtNet;                          // the netlist text, multi-line, fixed-pitch font
    Frame& frmInit2;                          // the panel below the text
    ControlArray<OptionButton> optWriteMode;  // 0 "DK標準出力形式", 1 "1ネット/行出力形式"
    CommandButton& cmdSave;    // "ファイルに保存", index 1 of its control array
    CommandButton& cmdCancel;  // "キャンセル"

    // The main window's project file, whose folder the save dialog starts in; empty: none.
    std::u16string ProjectFileName;

    // ===== Events =====
    void Form_Load();
    void Form_Resize();
    void optWriteMode_Click(int16_t Index);
    void cmdSave_Click(int16_t Index);
    void cmdCancel_Click();

    // Writes the NC pin file beside the netlist file `fileName` (see NcpFileName) in the form
    // chosen now. Writes nothing, and leaves an existing file alone, when no pin is unconnected
    // or on "NC". Returns the error that kept the file from being written.
    std::optional<FileError> WriteNcpFile(const std::u16string& fileName);

    // The form the option buttons choose.
    NetlistForm SelectedForm() const;

  private:
    void LayOutControls();
    void WireEvents();

    const Document& document_;
    PlatformServices& platform_;
    FileSystemCalls& calls_;
};

}  // namespace kavrel
