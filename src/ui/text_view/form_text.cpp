#include "ui/text_view/form_text.h"

#include <utility>

#include "model/unicode.h"
#include "textout/export_files.h"
#include "textout/netlist_text.h"
#include "ui/controls/dialog_folders.h"

namespace kavrel {

namespace {

// The text keeps at least this height above the panel.
constexpr int32_t kMinimumTextHeight = 270;

constexpr std::u16string_view kSaveTitle = u"ネットデータをテキスト保存";
constexpr std::u16string_view kSaveFilter =
    u"ネット情報ファイル(*.NET)|*.NET|すべてのファイル(*.*)|*.*";
constexpr std::u16string_view kNetExtension = u".NET";

void Place(Control& control, std::u16string caption, Rect geometry, Frame* frame = nullptr) {
    control.SetCaption(std::move(caption));
    control.SetGeometry(geometry);
    control.SetContainer(frame);
}

std::filesystem::path PathOf(const std::u16string& fileName) {
    return std::filesystem::path(Utf16ToUtf8(fileName));
}

}  // namespace

FormText::FormText(const Document& document, PlatformServices& platform, FileSystemCalls& calls)
    : Form(u"formText"),
      txtNet(Add<TextBox>(u"txtNet")),
      frmInit2(Add<Frame>(u"frmInit2")),
      optWriteMode(AddArray<OptionButton>(u"optWriteMode", 2)),
      cmdSave(Add<CommandButton>(u"cmdSave", 1)),
      cmdCancel(Add<CommandButton>(u"cmdCancel")),
      document_(document),
      platform_(platform),
      calls_(calls) {
    LayOutControls();
    // Chosen at design time, before the events are wired, so choosing it runs nothing.
    optWriteMode(0).SetValue(true);
    WireEvents();
}

void FormText::LayOutControls() {
    SetCaption(u"Kavrel テキストビュー");
    SetClientSize(kDesignClientWidth, kDesignClientHeight);
    SetResizable(true);

    Place(txtNet, u"", {0, 0, kDesignClientWidth, kDesignClientHeight - kPanelHeight});
    txtNet.SetMultiLine(true);
    txtNet.SetScrollBars(ScrollBars::Vertical);
    txtNet.SetFont(FontSpec::JapaneseFixed(9.0));

    Place(frmInit2, u"",
          {(kDesignClientWidth - kPanelWidth) / 2, kDesignClientHeight - kPanelHeight, kPanelWidth,
           kPanelHeight});
    Place(optWriteMode(0), u"DK標準出力形式", {120, 240, 1815, 255}, &frmInit2);
    Place(optWriteMode(1), u"1ネット/行出力形式", {120, 600, 1815, 255}, &frmInit2);
    Place(cmdSave, u"ファイルに保存", {2040, 240, 1695, 615}, &frmInit2);
    Place(cmdCancel, u"キャンセル", {3840, 240, 1695, 615}, &frmInit2);

    SetTabOrder({&txtNet, &optWriteMode(0), &optWriteMode(1), &cmdSave, &cmdCancel});
}

void FormText::WireEvents() {
    onLoad = [this] { Form_Load(); };
    onResize = [this] { Form_Resize(); };
    for (int16_t i = 0; i < optWriteMode.Count(); ++i) {
        optWriteMode(i).onClick = [this, i] { optWriteMode_Click(i); };
    }
    cmdSave.onClick = [this] { cmdSave_Click(cmdSave.Index()); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

NetlistForm FormText::SelectedForm() const {
    return optWriteMode(0).Value() ? NetlistForm::DkStandard : NetlistForm::OneNetPerLine;
}

void FormText::Form_Load() {
    Rect text = txtNet.Geometry();
    text.left = 0;
    text.top = 0;
    txtNet.SetGeometry(text);
    txtNet.SetText(BuildNetlistText(document_, SelectedForm()));
}

void FormText::Form_Resize() {
    const Rect panel = frmInit2.Geometry();
    // Too small a window grows back to hold the panel and a strip of text. Changing the size runs
    // this step again, which lays out the grown window; the steps below then do the same again.
    // The smallest window is the panel's width plus its borders (120 twips), and the panel's
    // height plus the strip plus its title bar and borders (405 twips): in client terms, the
    // panel's width and the panel's height plus the strip.
    if (ClientWidth() < panel.width) {
        SetClientSize(panel.width, ClientHeight());
    }
    if (panel.height + kMinimumTextHeight > ClientHeight()) {
        SetClientSize(ClientWidth(), panel.height + kMinimumTextHeight);
    }
    Rect text = txtNet.Geometry();
    text.width = ClientWidth();
    text.height = ClientHeight() - panel.height;
    txtNet.SetGeometry(text);
    frmInit2.SetGeometry(
        {(ClientWidth() - panel.width) / 2, text.height, panel.width, panel.height});
}

void FormText::optWriteMode_Click(int16_t /*Index*/) {
    // The text follows the chosen form; what the user changed in it is replaced.
    txtNet.SetText(BuildNetlistText(document_, SelectedForm()));
}

void FormText::cmdCancel_Click() {
    Close();
}

void FormText::cmdSave_Click(int16_t Index) {
    FileDialogRequest request = FileDialogRequest::Save(
        std::u16string(kSaveTitle), std::u16string(kSaveFilter), std::u16string(kNetExtension));
    request.askOverwrite = true;
    const std::optional<std::u16string> chosen =
        ShowFileDialog(platform_, std::move(request), ProjectFileName);
    if (!chosen) {
        return;  // cancelled: the window stays open
    }
    if (const std::optional<FileError> error =
            WriteNetlistFiles(document_, txtNet.Text(), SelectedForm(), PathOf(*chosen), calls_)) {
        platform_.MessageBox(FileErrorMessage(*error));
        return;  // the window stays open, so the user can choose another file
    }
    if (Index == 1) {
        Close();
    }
}

std::optional<FileError> FormText::WriteNcpFile(const std::u16string& fileName) {
    return kavrel::WriteNcpFile(document_, SelectedForm(), PathOf(fileName), calls_);
}

}  // namespace kavrel
