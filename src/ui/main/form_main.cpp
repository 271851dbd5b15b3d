/*
 * Builds the main window: the constructor creates every control, control array and menu item by
 * name, lays them out and sets the tab order, gives two controls their starting values, and only
 * then wires each control's events to the FormMain handlers. The text view, about and net-check
 * windows are owned by the form through unique pointers. They can be looked up by name or checked
 * for being on screen. Loading runs the chosen view option's click, starts a new document and
 * fills the recent-files menu. Unloading closes any child window still shown.
 */
#include "ui/main/form_main.h"

#include "ui/main/recent_files.h"

namespace kavrel {

namespace {

// The recent-files items mnFileRecentFile(0) .. (7) of `menu`, captions set when filled.
ControlArray<MenuItem> AddRecentFileItems(MenuItem& menu) {
    // Every recent-file item gets the same name and an index i, so item i of the returned array
    // answers to mnFileRecentFile(i) and carries i into its click handler.
    std::vector<MenuItem*> items;
    // RecentFiles::kMaximum is cast to the int16_t index type that control arrays and handlers
    // use, so the submenu has exactly as many items as the list can hold.
    for (int16_t i = 0; i < static_cast<int16_t>(RecentFiles::kMaximum); ++i) {
        items.push_back(&menu.AddItem(u"mnFileRecentFile", u"", i));
    }
    return ControlArray<MenuItem>(std::move(items));
}

}  // namespace

// Single controls come from Add, control arrays from AddArray with their element count (for
// example 8 cmdChipJump buttons and 3 optShowUsedPin options), and menu items from AddItem on
// their menu. The recent-file items go under mnFileRecent rather than straight under mnFile.
FormMain::FormMain(Document& document, PlatformServices& platform)
    : Form(u"formMain"),
      lstChip(Add<ListBox>(u"lstChip")),
      lstChipPin(Add<ListBox>(u"lstChipPin")),
      lstNetPin(Add<ListBox>(u"lstNetPin")),
      lstNet(Add<ListBox>(u"lstNet")),
      lblChip_Name(Add<Label>(u"lblChip_Name")),
      lblChip_PinNum(Add<Label>(u"lblChip_PinNum")),
      lblChipPin_Name(Add<Label>(u"lblChipPin_Name")),
      lblChipPin_Net(Add<Label>(u"lblChipPin_Net")),
      Label1(Add<Label>(u"Label1")),
      lblNet_Name(Add<Label>(u"lblNet_Name")),
      lblNet_PinNum(Add<Label>(u"lblNet_PinNum")),
      cmdScanFreePin(Add<CommandButton>(u"cmdScanFreePin")),
      Label5(Add<Label>(u"Label5")),
      txtFreePin(Add<TextBox>(u"txtFreePin")),
      cmdAddChipToNet(AddArray<CommandButton>(u"cmdAddChipToNet", 3)),
      cmdChipDeleteFromNet(Add<CommandButton>(u"cmdChipDeleteFromNet")),
      cmdShowPinNet(Add<CommandButton>(u"cmdShowPinNet")),
      cmdShowPinChip(Add<CommandButton>(u"cmdShowPinChip")),
      txtNetName(Add<TextBox>(u"txtNetName")),
      Label7(Add<Label>(u"Label7")),
      txtSearchNetByPin(Add<TextBox>(u"txtSearchNetByPin")),
      cmdSearchNetByPin(Add<CommandButton>(u"cmdSearchNetByPin")),
      cmdNetJumpToGND(Add<CommandButton>(u"cmdNetJumpToGND")),
      Label6(Add<Label>(u"Label6")),
      cmdChipJump(AddArray<CommandButton>(u"cmdChipJump", 8)),
      cmdChipNoneSelect(Add<CommandButton>(u"cmdChipNoneSelect")),
      Frame1(Add<Frame>(u"Frame1")),
      optShowUsedPin(AddArray<OptionButton>(u"optShowUsedPin", 3)),
      Line7(Add<Line>(u"Line7")),
      Line8(Add<Line>(u"Line8")),
      frmNet(Add<Frame>(u"frmNet")),
      lblAddNet_Name(Add<Label>(u"lblAddNet_Name")),
      txtNetAdd(Add<TextBox>(u"txtNetAdd")),
      cmdNetAddedBefore(Add<CommandButton>(u"cmdNetAddedBefore")),
      cmdNetAdd(Add<CommandButton>(u"cmdNetAdd")),
      cmdRenban(Add<CommandButton>(u"cmdRenban")),
      txtNetRename(Add<TextBox>(u"txtNetRename")),
      cmdNetRename(Add<CommandButton>(u"cmdNetRename")),
      cmdNetDelete(Add<CommandButton>(u"cmdNetDelete")),
      Command8(Add<CommandButton>(u"Command8")),
      Label3(Add<Label>(u"Label3")),
      Label4(Add<Label>(u"Label4")),
      cmdNetMove(AddArray<CommandButton>(u"cmdNetMove", 2)),
      chkNetSort(Add<CheckBox>(u"chkNetSort")),
      Line1(Add<Line>(u"Line1")),
      Line2(Add<Line>(u"Line2")),
      Line3(Add<Line>(u"Line3")),
      Line4(Add<Line>(u"Line4")),
      Line5(Add<Line>(u"Line5")),
      Line6(Add<Line>(u"Line6")),
      frmChip(Add<Frame>(u"frmChip")),
      lblAddChip_Name(AddArray<Label>(u"lblAddChip_Name", 2)),
      txtChip(AddArray<TextBox>(u"txtChip", 2)),
      lblAddChip_PinNum(AddArray<Label>(u"lblAddChip_PinNum", 2)),
      txtPinNum(AddArray<TextBox>(u"txtPinNum", 2)),
      cmdChipAdd(AddArray<CommandButton>(u"cmdChipAdd", 2)),
      Label2(Add<Label>(u"Label2")),
      lblAddChip_Num(Add<Label>(u"lblAddChip_Num")),
      txtAddNum(Add<TextBox>(u"txtAddNum")),
      cmdAddPinToChip(Add<CommandButton>(u"cmdAddPinToChip")),
      cmdDelPinFromChip(Add<CommandButton>(u"cmdDelPinFromChip")),
      txtPinRename(Add<TextBox>(u"txtPinRename")),
      cmdPinRename(Add<CommandButton>(u"cmdPinRename")),
      Command7(Add<CommandButton>(u"Command7")),
      cmdChipDelete(Add<CommandButton>(u"cmdChipDelete")),
      mnFile(AddMenu(u"mnFile", u"ファイル(&F)")),
      mnFileNew(mnFile.AddItem(u"mnFileNew", u"新規作成(&N)")),
      mnFileOpen(mnFile.AddItem(u"mnFileOpen", u"開く(&O)")),
      mnFileSave(mnFile.AddItem(u"mnFileSave", u"上書き保存(&S)")),
      mnFileSaveAs(mnFile.AddItem(u"mnFileSaveAs", u"名前をつけて保存(&A)...")),
      mnFileBar0(mnFile.AddItem(u"mnFileBar0", u"-")),
      mnFileImport(mnFile.AddItem(u"mnFileImport", u"ネットリストをインポート")),
      mnFileExport(mnFile.AddItem(u"mnFileExport", u"ネットリストを出力")),
      mnFileBar1(mnFile.AddItem(u"mnFileBar1", u"-")),
      mnFileRecent(mnFile.AddItem(u"mnFileRecent", u"最近使ったファイル(&R)")),
      mnFileRecentFile(AddRecentFileItems(mnFileRecent)),
      mnFileBar2(mnFile.AddItem(u"mnFileBar2", u"-")),
      mnFileExit(mnFile.AddItem(u"mnFileExit", u"終了(&X)")),
      mnEdit(AddMenu(u"mnEdit", u"編集(&E)")),
      mnEditUndo(mnEdit.AddItem(u"mnEditUndo", u"元に戻す(&U)")),
      mnEditRedo(mnEdit.AddItem(u"mnEditRedo", u"やり直し(&R)")),
      mnHelp(AddMenu(u"mnHelp", u"ヘルプ(&H)")),
      mnHelpIndex(mnHelp.AddItem(u"mnHelpIndex", u"操作説明(&I)")),
      mnHelpBar0(mnHelp.AddItem(u"mnHelpBar0", u"-")),
      mnHelpVersion(mnHelp.AddItem(u"mnHelpVersion", u"バージョン情報(&V)")),
      document_(document),
      platform_(platform) {
    // Both calls run after every control has been created above, since they work on those
    // controls.
    LayOutControls();
    ArrangeTabOrder();
    // The initial states are set before the events are wired, so setting them runs nothing.
    optShowUsedPin(1).SetValue(true);
    chkNetSort.SetValue(1);
    // From this call on, clicks and value changes reach the FormMain handlers.
    WireEvents();
}

FormMain::~FormMain() = default;

// Returns nullptr for an unknown name and also for a known window that has not been created yet.
// The about window, for one, is made only on the first Version click.
Form* FormMain::ChildWindow(std::u16string_view name) const {
    if (name == u"formText") {
        return formText_.get();
    }
    if (name == u"frmAbout") {
        return frmAbout_.get();
    }
    if (name == u"frmNetCheck") {
        return frmNetCheck_.get();
    }
    return nullptr;
}

// A child window that was never created counts as not shown, so this is false until one exists and
// is on screen.
bool FormMain::IsChildWindowShown() const {
    return (formText_ && formText_->IsShown()) || (frmAbout_ && frmAbout_->IsShown()) ||
           (frmNetCheck_ && frmNetCheck_->IsShown());
}

// Each lambda captures this. The indexed ones also capture i by value, so every array element
// calls its handler with its own index: cmdChipJump(3) calls cmdChipJump_Click(3).
void FormMain::WireEvents() {
    onLoad = [this] { Form_Load(); };
    onUnload = [this] { Form_Unload(); };
    onResize = [this] { Form_Resize(); };

    // Chip list panel
    lstChip.onClick = [this] { lstChip_Click(); };
    // The bounds come from Count(), so the wiring follows the array sizes given in the
    // constructor.
    for (int16_t i = 0; i < optShowUsedPin.Count(); ++i) {
        optShowUsedPin(i).onClick = [this, i] { optShowUsedPin_Click(i); };
    }
    cmdChipNoneSelect.onClick = [this] { cmdChipNoneSelect_Click(); };
    for (int16_t i = 0; i < cmdChipJump.Count(); ++i) {
        cmdChipJump(i).onClick = [this, i] { cmdChipJump_Click(i); };
    }

    // Net list panel
    lstNet.onClick = [this] { lstNet_Click(); };
    cmdNetJumpToGND.onClick = [this] { cmdNetJumpToGND_Click(); };

    // Chip editing frame (Command7 stays inert)
    for (int16_t i = 0; i < cmdChipAdd.Count(); ++i) {
        // This loop indexes txtChip and txtPinNum by cmdChipAdd's count, which holds because all
        // three arrays were created with 2 elements. Enter in box i then presses cmdChipAdd(i).
        cmdChipAdd(i).onClick = [this, i] { cmdChipAdd_Click(i); };
        txtChip(i).onKeyDown = [this, i](int16_t keyCode, int16_t shift) {
            txtChip_KeyDown(i, keyCode, shift);
        };
        txtPinNum(i).onKeyDown = [this, i](int16_t keyCode, int16_t shift) {
            txtPinNum_KeyDown(i, keyCode, shift);
        };
    }
    // txtAddNum has no index of its own; its Enter presses cmdChipAdd(1).
    txtAddNum.onKeyDown = [this](int16_t keyCode, int16_t shift) {
        txtAddNum_KeyDown(keyCode, shift);
    };
    txtPinRename.onKeyDown = [this](int16_t keyCode, int16_t shift) {
        txtPinRename_KeyDown(keyCode, shift);
    };
    cmdChipDelete.onClick = [this] { cmdChipDelete_Click(); };
    cmdAddPinToChip.onClick = [this] { cmdAddPinToChip_Click(); };
    cmdDelPinFromChip.onClick = [this] { cmdDelPinFromChip_Click(); };
    cmdPinRename.onClick = [this] { cmdPinRename_Click(); };

    // Net editing frame (cmdNetAddedBefore stays inert)
    cmdNetAdd.onClick = [this] { cmdNetAdd_Click(); };
    txtNetAdd.onKeyDown = [this](int16_t keyCode, int16_t shift) {
        txtNetAdd_KeyDown(keyCode, shift);
    };
    cmdRenban.onClick = [this] { cmdRenban_Click(); };
    cmdNetRename.onClick = [this] { cmdNetRename_Click(); };
    txtNetRename.onKeyDown = [this](int16_t keyCode, int16_t shift) {
        txtNetRename_KeyDown(keyCode, shift);
    };
    cmdNetDelete.onClick = [this] { cmdNetDelete_Click(); };
    for (int16_t i = 0; i < cmdNetMove.Count(); ++i) {
        cmdNetMove(i).onClick = [this, i] { cmdNetMove_Click(i); };
    }
    chkNetSort.onClick = [this] { chkNetSort_Click(); };
    Command8.onClick = [this] { Command8_Click(); };

    // Wiring buttons
    for (int16_t i = 0; i < cmdAddChipToNet.Count(); ++i) {
        cmdAddChipToNet(i).onClick = [this, i] { cmdAddChipToNet_Click(i); };
    }
    cmdChipDeleteFromNet.onClick = [this] { cmdChipDeleteFromNet_Click(); };

    // Pin look-up
    cmdSearchNetByPin.onClick = [this] { cmdSearchNetByPin_Click(); };
    txtSearchNetByPin.onKeyDown = [this](int16_t keyCode, int16_t shift) {
        txtSearchNetByPin_KeyDown(keyCode, shift);
    };
    cmdShowPinNet.onClick = [this] { cmdShowPinNet_Click(); };
    cmdShowPinChip.onClick = [this] { cmdShowPinChip_Click(); };
    cmdScanFreePin.onClick = [this] { cmdScanFreePin_Click(); };

    // Menus
    mnFileNew.onClick = [this] { mnFileNew_Click(); };
    mnFileOpen.onClick = [this] { mnFileOpen_Click(); };
    mnFileSave.onClick = [this] { mnFileSave_Click(); };
    mnFileSaveAs.onClick = [this] { mnFileSaveAs_Click(); };
    mnFileImport.onClick = [this] { mnFileImport_Click(); };
    mnFileExport.onClick = [this] { mnFileExport_Click(); };
    for (int16_t i = 0; i < mnFileRecentFile.Count(); ++i) {
        mnFileRecentFile(i).onClick = [this, i] { mnFileRecentFile_Click(i); };
    }
    mnFileExit.onClick = [this] { mnFileExit_Click(); };
    mnEditUndo.onClick = [this] { mnEditUndo_Click(); };
    mnEditRedo.onClick = [this] { mnEditRedo_Click(); };
    // Unlike the other events this one returns a value: Form_QueryUnload's result is handed back
    // to the form.
    onQueryUnload = [this] { return Form_QueryUnload(); };
    mnHelpIndex.onClick = [this] { mnHelpIndex_Click(); };
    mnHelpVersion.onClick = [this] { mnHelpVersion_Click(); };
}

// Only the first option found switched on has its click run, then the loop stops. The constructor
// switched on optShowUsedPin(1), so index 1 runs unless the option was changed before loading. If
// no option is on, none runs.
void FormMain::Form_Load() {
    // The view option chosen at design time sets ShowMode through its own click step.
    for (int16_t i = 0; i < optShowUsedPin.Count(); ++i) {
        if (optShowUsedPin(i).Value()) {
            optShowUsedPin_Click(i);
            break;
        }
    }
    // NewData comes first, so the net-sort box is set afterwards whatever state NewData leaves it
    // in. Its events are wired by now.
    NewData();
    chkNetSort.SetValue(1);
    // Fills the captions of the recent-file items, which are created empty.
    RefreshRecentFilesMenu();
}

// Children that were never created are skipped by the null check. Only windows on screen are
// closed.
void FormMain::Form_Unload() {
    // Closing the main window ends the program: the child windows go with it, and no question
    // is asked about the document.
    for (Form* child : {formText_.get(), frmAbout_.get(), frmNetCheck_.get()}) {
        if (child != nullptr && child->IsShown()) {
            child->Close();
        }
    }
}

// The menu item just closes the form; whatever closing involves is left to the unload events wired
// above.
void FormMain::mnFileExit_Click() {
    Close();
}

}  // namespace kavrel
