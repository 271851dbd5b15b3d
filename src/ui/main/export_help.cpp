// Netlist export (the text view and the other formats), the help file and the version window.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>

#include "model/automatic_net_names.h"
#include "model/net_pin_count.h"
#include "model/unicode.h"
#include "textout/export_formats.h"
#include "ui/about/frm_about.h"
#include "ui/main/form_main.h"
#include "ui/text_view/form_text.h"

namespace kavrel {

void FormMain::mnFileExport_Click() {
    const std::shared_ptr<const PinCounts> shared = CurrentCounts();
    const PinCounts& counts = *shared;
    if (counts.Connected() < counts.Total()) {
        const MessageResult answer = platform_.MessageBox(
            u"ネットに割り当てられていない部品があります。\r\n"
            u"ピン情報テキストを作成しますか？",
            u"ネット情報が未完成です", MessageButtons::YesNo);
        if (answer != MessageResult::Yes) {
            return;
        }
    }

    OfferAutomaticNameNumbering();

    // Each export opens a new text view, with the DK standard form chosen and a fresh text.
    auto formText = std::make_unique<FormText>(document_, platform_);
    formText->ProjectFileName = ProjectFileName;  // its save dialog starts beside the project
    formText_ = std::move(formText);
    platform_.ShowModal(*formText_);
}

void FormMain::OfferAutomaticNameNumbering() {
    MarkAutomaticNetNames(document_);
    if (HasAutomaticNetNames(document_)) {
        const MessageResult answer =
            platform_.MessageBox(u"自動作成したネット名を変更しますか？",
                                 u"自動作成されたネット名があります", MessageButtons::YesNo);
        if (answer == MessageResult::Yes) {
            CommandScope command(*this, u"ネット名の自動変更");
            NumberAutomaticNetNames(document_);
            // The lists show the new names: the net list (sorted again when sorting is on) and
            // the pins of the selected chips.
            if (chkNetSort.Value() == 1) {
                chkNetSort_Click();
            } else {
                const int32_t row = lstNet.Current();
                RefreshNetList();
                if (row >= 0 && row < lstNet.RowCount()) {
                    lstNet.SetCurrent(row);
                }
            }
            lstChip_Click();
        }
    }
}

void FormMain::mnFileExportOther_Click() {
    OfferAutomaticNameNumbering();
    // The filters are the formats; the one selected decides the format and the extension.
    FileDialogRequest request =
        FileDialogRequest::Save(u"他の形式でネットリストを出力", ExportFormatFilter(), u"");
    request.askOverwrite = true;
    const std::optional<FileDialogChoice> chosen = platform_.FileDialogWithFilter(request);
    if (!chosen) {
        return;
    }
    const std::span<const ExportFormatInfo> formats = ExportFormats();
    const size_t index = static_cast<size_t>(chosen->filter);
    const ExportFormatInfo& format = formats[index < formats.size() ? index : 0];
    std::optional<FileError> failure;
    {
        WaitCursorGuard wait(platform_);
        failure = WriteExportFile(document_, format.format,
                                  std::filesystem::path(Utf16ToUtf8(chosen->path)));
    }
    if (failure) {
        ShowFileError(*failure);
    }
}

void FormMain::mnHelpIndex_Click() {
    // A missing help file, like a desktop without a handler for it, stays silent.
    const std::u16string path = platform_.ProgramFolder() + u"/help.txt";
    std::error_code error;
    if (std::filesystem::is_regular_file(std::filesystem::path(Utf16ToUtf8(path)), error)) {
        platform_.ShellOpen(path);
    }
}

void FormMain::mnHelpVersion_Click() {
    if (!frmAbout_) {
        frmAbout_ = std::make_unique<FrmAbout>();
    }
    platform_.ShowModal(*frmAbout_);
}

}  // namespace kavrel
