#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "model/chip_operations.h"
#include "model/document.h"
#include "model/net_pin_count.h"
#include "model/position_moves.h"
#include "ui/controls/all_controls.h"
#include "ui/main/edit_history.h"
#include "ui/main/kept_pin_counts.h"
#include "ui/main/row_lookup.h"
#include "ui/main/touched_keys.h"

namespace kavrel {

struct FileError;
struct Finding;

// The main window "formMain": four list columns (chips, pins of the selected chips, pins of the
// selected net, nets), the wiring buttons between them, the net editing frame frmNet, the chip
// editing frame frmChip, the chip-list view options and the menu bar.
//
// Construction builds every control (form_main_layout.cpp) and wires every event to its handler
// (form_main.cpp); Show() (or Load()) then runs Form_Load. The handlers are split over one file
// per panel; each file has its section below, where its private helpers go too.
class FormMain : public Form {
  public:
    FormMain(Document& document, PlatformServices& platform);
    ~FormMain() override;

    // ===== Controls (names, indexes and captions as the window's control table) =====
    // Lists and their headings
    ListBox& lstChip;     // multi-select; item data = chip position, 0 for the all-chips row
    ListBox& lstChipPin;  // multi-select; item key = the pin a row shows (PinKey)
    ListBox& lstNetPin;   // multi-select; item key = the pin a row shows (PinKey)
    ListBox& lstNet;      // single-select; row k shows net k, row 0 the all-nets row
    Label& lblChip_Name;
    Label& lblChip_PinNum;
    Label& lblChipPin_Name;
    Label& lblChipPin_Net;
    Label& Label1;
    Label& lblNet_Name;
    Label& lblNet_PinNum;

    // Wiring and look-up column, net-pin panel
    CommandButton& cmdScanFreePin;
    Label& Label5;
    TextBox& txtFreePin;
    ControlArray<CommandButton> cmdAddChipToNet;  // 0 "→新規登録", 1 "→ネットに追加", 2 "NC"
    CommandButton& cmdChipDeleteFromNet;
    CommandButton& cmdShowPinNet;
    CommandButton& cmdShowPinChip;
    TextBox& txtNetName;
    Label& Label7;
    TextBox& txtSearchNetByPin;
    CommandButton& cmdSearchNetByPin;
    CommandButton& cmdNetJumpToGND;

    // Bottom left: jump buttons, selection reset, view options
    Label& Label6;
    ControlArray<CommandButton> cmdChipJump;  // 1..7 "C" .. "IC"; 0 "NULL" never visible
    CommandButton& cmdChipNoneSelect;
    Frame& Frame1;
    ControlArray<OptionButton> optShowUsedPin;  // 0 "全表示", 1 "ピン", 2 "部品/ピン"
    Line& Line7;                                // the two lines around the bottom-left area
    Line& Line8;

    // Net editing frame
    Frame& frmNet;
    Label& lblAddNet_Name;
    TextBox& txtNetAdd;
    CommandButton& cmdNetAddedBefore;  // inert
    CommandButton& cmdNetAdd;
    CommandButton& cmdRenban;
    TextBox& txtNetRename;
    CommandButton& cmdNetRename;
    CommandButton& cmdNetDelete;
    CommandButton& Command8;  // "ネット　チェック"
    Label& Label3;
    Label& Label4;
    ControlArray<CommandButton> cmdNetMove;  // 0 up, 1 down
    CheckBox& chkNetSort;
    Line& Line1;  // six lines between the groups of frmNet, top to bottom
    Line& Line2;
    Line& Line3;
    Line& Line4;
    Line& Line5;
    Line& Line6;

    // Chip editing frame
    Frame& frmChip;
    ControlArray<Label> lblAddChip_Name;     // 0 single chip, 1 series
    ControlArray<TextBox> txtChip;           // 0 single chip, 1 series
    ControlArray<Label> lblAddChip_PinNum;   // 0 single chip, 1 series
    ControlArray<TextBox> txtPinNum;         // 0 single chip, 1 series
    ControlArray<CommandButton> cmdChipAdd;  // 0 "追加する", 1 "まとめて追加"
    Label& Label2;
    Label& lblAddChip_Num;
    TextBox& txtAddNum;
    CommandButton& cmdAddPinToChip;
    CommandButton& cmdDelPinFromChip;
    TextBox& txtPinRename;
    CommandButton& cmdPinRename;
    CommandButton& Command7;  // inert
    CommandButton& cmdChipDelete;

    // Menu bar
    MenuItem& mnFile;
    MenuItem& mnFileNew;
    MenuItem& mnFileOpen;
    MenuItem& mnFileSave;
    MenuItem& mnFileSaveAs;
    MenuItem& mnFileBar0;
    MenuItem& mnFileImport;
    MenuItem& mnFileImportKicad;
    MenuItem& mnFileExport;
    MenuItem& mnFileExportOther;
    MenuItem& mnFileBar1;
    MenuItem& mnFileRecent;  // "最近使ったファイル(&R)"; disabled when empty
    ControlArray<MenuItem> mnFileRecentFile;  // 0..7: "&1 path" .. "&8 path"; unused ones hidden
    MenuItem& mnFileBar2;
    MenuItem& mnFileExit;
    MenuItem& mnEdit;
    MenuItem& mnEditUndo;  // "元に戻す(&U)" with the name of the step, Ctrl+Z
    MenuItem& mnEditRedo;  // "やり直し(&R)" with the name of the step, Ctrl+Y, Ctrl+Shift+Z
    MenuItem& mnHelp;
    MenuItem& mnHelpIndex;
    MenuItem& mnHelpBar0;
    MenuItem& mnHelpVersion;

    // ===== Window state (lives as long as the window) =====
    int16_t LastJumpIndex = 0;             // jump button pressed last; 0 after a backward jump
    int16_t ShowMode = 0;                  // the optShowUsedPin option in force
    bool ChipListBusy = false;             // lstChip_Click is changing lstChip's selection itself
    int16_t PrevNetIndex = 0;              // lstNet row to return to from the GND jump
    std::u16string LastAddedNetName;       // net added last by cmdNetAdd_Click
    std::u16string SavedNetInput;          // txtNetAdd's text when Up last replaced it
    std::u16string ProjectFileName;        // full path of the current project file; empty: none
    std::u16string OpenDialogPath;         // the open dialog's remembered path (initial name)
    std::u16string ImportDialogPath;       // the import dialog's remembered path (initial name)
    std::u16string KicadImportDialogPath;  // the KiCad import dialog's remembered path
    std::u16string SharedDialogFileName;   // the name the shared file dialog holds last

    // The child windows ("formText", "frmAbout", "frmNetCheck") while they exist; nullptr
    // otherwise. An action on this window while one of them is shown is not allowed.
    Form* ChildWindow(std::u16string_view name) const;
    bool IsChildWindowShown() const;

    // ===== form_main.cpp: start-up and shut-down =====
    void Form_Load();
    // Asked before the window closes in any way: with unsaved changes, the save question. False
    // keeps the window open.
    bool Form_QueryUnload();
    void Form_Unload();
    void mnFileExit_Click();

    // ===== form_main_resize.cpp: a window larger than the design size =====
    // The four lists take the extra height and the two pin lists share the extra width; what
    // stands below the lists moves down with the bottom edge, what stands right of a pin list
    // moves right with it, the net list and the net editing frame keep to the right edge. At the
    // design size every control stands where the layout put it.
    void Form_Resize();

    // ===== enter_keys.cpp: Enter in a text box presses the button that takes its text =====
    void txtChip_KeyDown(int16_t Index, int16_t KeyCode, int16_t Shift);
    void txtPinNum_KeyDown(int16_t Index, int16_t KeyCode, int16_t Shift);
    void txtAddNum_KeyDown(int16_t KeyCode, int16_t Shift);
    void txtPinRename_KeyDown(int16_t KeyCode, int16_t Shift);
    void txtNetRename_KeyDown(int16_t KeyCode, int16_t Shift);
    void txtSearchNetByPin_KeyDown(int16_t KeyCode, int16_t Shift);

    // ===== edit_commands.cpp: undo and redo =====
    void mnEditUndo_Click();
    void mnEditRedo_Click();
    // The document has changes that were not saved.
    bool IsDocumentChanged() const { return history_.IsChanged(); }

    // ===== chip_list.cpp: chip list, chip-pin list, jump buttons, view options =====
    void RefreshChipList();
    void lstChip_Click();
    void optShowUsedPin_Click(int16_t Index);
    void cmdChipNoneSelect_Click();
    void cmdChipJump_Click(int16_t Index);

    // ===== net_list.cpp: net list, net-pin list, GND jump =====
    void RefreshNetList();
    void lstNet_Click();
    void cmdNetJumpToGND_Click();

    // ===== chip_commands.cpp: chip editing frame =====
    void cmdChipAdd_Click(int16_t Index);
    void cmdChipDelete_Click();
    void cmdAddPinToChip_Click();
    void cmdDelPinFromChip_Click();
    void cmdPinRename_Click();

    // ===== net_commands.cpp: net editing frame =====
    void cmdNetAdd_Click();
    void txtNetAdd_KeyDown(int16_t KeyCode, int16_t Shift);
    void RecallLastAddedNet();
    void RestoreTypedNetName();
    void cmdRenban_Click();
    void cmdNetRename_Click();
    void cmdNetDelete_Click();
    void cmdNetMove_Click(int16_t Index);
    void chkNetSort_Click();

    // ===== pin_assignment.cpp: wiring buttons =====
    void cmdAddChipToNet_Click(int16_t Index);
    void cmdChipDeleteFromNet_Click();

    // ===== pin_lookup.cpp: pin search and jumps between the panels =====
    void cmdSearchNetByPin_Click();
    void cmdShowPinNet_Click();
    void cmdShowPinChip_Click();
    void cmdScanFreePin_Click();

    // ===== document_files.cpp: new, save, open, import =====
    void NewData();
    void SaveProjectFile(bool saveAs);
    void OpenProjectFile();
    void ImportNetlist();
    void mnFileNew_Click();
    void mnFileOpen_Click();
    void mnFileSave_Click();
    void mnFileSaveAs_Click();
    void mnFileImport_Click();
    void ImportKicadNetlist();
    void mnFileImportKicad_Click();
    // The project file shown as recent file Index: opened after the save question; a file that
    // is gone is taken off the list with a message.
    void mnFileRecentFile_Click(int16_t Index);
    // A file named on the command line (the file manager's double-click), at start-up: a .NET
    // file (any case) is imported, any other file opened as a project file. A relative path is
    // taken from the working folder. No save question, as nothing is open yet; a file that
    // cannot be read leaves the empty window after its message.
    void OpenAtStartUp(const std::u16string& path);
    // The recent-files menu items from the stored list.
    void RefreshRecentFilesMenu();
    // The save question before the document is replaced, asked only when it is not empty: Yes
    // saves (a cancelled save dialog still goes on), No goes on. False when the command is to
    // stop: on Cancel, and when the save the user asked for failed.
    bool AskSaveBeforeReplace();
    // After open or import: both lists rebuilt, both summary rows current, the free-pin count.
    void ShowReplacedDocument();
    // An imported document replaces the current one: sorted when "ソート" is ticked, shown, and
    // with a fresh history.
    void ShowImportedDocument(Document imported);

    // ===== net_check.cpp: the net check and its findings window =====
    void Command8_Click();
    // Selects what a finding concerns, as the jump buttons do: its net in lstNet, or its chip in
    // lstChip and then its pin in lstChipPin (showing every pin when the view option hides it).
    void JumpToFinding(const Finding& finding);

    // ===== export_help.cpp: export, help file, version window =====
    void mnFileExport_Click();
    void mnFileExportOther_Click();
    void mnHelpIndex_Click();
    void mnHelpVersion_Click();

  private:
    // One command that may change the document. While the outermost one is open the document
    // records its changes; when it ends, a command that changed something becomes one undo step
    // named `name`, and every row of every list and the free-pin count are brought up to date.
    // Nested scopes (a command running another) belong to the outermost.
    class CommandScope {
      public:
        CommandScope(FormMain& form, std::u16string_view name);
        ~CommandScope();
        CommandScope(const CommandScope&) = delete;
        CommandScope& operator=(const CommandScope&) = delete;

      private:
        FormMain& form_;
        bool outermost_;
        EditStep step_;
    };

    // ----- form_main.cpp / form_main_layout.cpp -----
    void LayOutControls();
    void ArrangeTabOrder();
    void WireEvents();
    // ----- form_main_resize.cpp -----
    // How a control follows a grown window, and where the layout put it.
    struct GrowthRule {
        Control* control;
        Rect design;
        int8_t moveRight;  // 0 stays, 1 by the chip-pin list's share, 2 by the whole extra width
        int8_t widen;      // 0 keeps its width, 1 by the chip-pin list's share, 2 by the net-pin's
        bool moveDown;     // with the bottom edge
        bool growDown;     // takes the extra height
    };
    void RecordGrowthRules();
    std::vector<GrowthRule> growthRules_;

    Document& document_;
    PlatformServices& platform_;
    // Child windows are replaced only while not shown (never from inside their own events).
    std::unique_ptr<Form> formText_;
    std::unique_ptr<Form> frmAbout_;
    std::unique_ptr<Form> frmNetCheck_;

    // ----- chip_list.cpp -----
    // Appends the pins of the chip at `chipPosition` that lstChipPin lists under the view option.
    void AddListedPins(int32_t chipPosition, std::vector<PinAddress>& pins) const;
    // Rebuilds the chip rows; the row that shows the chip current before (0 when none), which
    // RefreshChipList makes current.
    int32_t RebuildChipRows();
    // RefreshChipList, then row `row` made current again (-1 when the list has no such row), with
    // the pin list filled once.
    void RefreshChipListAt(int32_t row);
    // After a command that only moved pins between nets (and changed the net table): the chip
    // side as RefreshChipListAt(row) leaves it. When the rebuild would give back the same rows
    // ("全表示", and `row` current and the only selected chip row) they stay, and the texts the
    // command changed are brought up to date with the other lists at its end.
    void RefreshChipSideAt(int32_t row);
    bool ChipSideRowsStay(int32_t row) const;

    // ----- net_list.cpp -----
    // Whether lstNetPin holds exactly the rows a refill would build from the pins whose net name
    // `listed` accepts, in chip and pin order.
    template <typename Listed>
    bool NetPinRowsAsBuilt(const Listed& listed) const;

    // ----- chip_commands.cpp -----
    // Reads the add boxes of group Index and runs AddChip, asking its overwrite question; nothing
    // when txtAddNum is not a number.
    std::optional<AddChipResult> AddChipFromInput(int16_t Index);
    // Selects the rows of the chips whose Selected flag is set, unselects the others.
    void RestoreChipSelection();
    // Writes the number of unconnected pins into txtFreePin.
    void ShowUnconnectedPinCount();

    // ----- net_commands.cpp -----

    // ----- pin_assignment.cpp -----
    // The net the selected pins go to: its position, or 0 when the command stops (after its
    // message or question).
    int32_t AssignmentTarget(int16_t Index, int32_t lowestSelectedRow);
    int32_t NetNamedAfterPin(int32_t row);
    int32_t SelectedNetToAssign();
    int32_t NoConnectionNet();
    // After an assignment: rewrite the counts in place, or rebuild when no chip row is chosen.
    void RefreshChipSideAfterAssignment();

    // ----- pin_lookup.cpp -----
    // The net position of the pin "chip-pin" is connected to; 0 when there is none.
    int32_t NetOfPinReference(std::u16string_view reference) const;

    // ----- document_files.cpp -----
    enum class SaveOutcome { Saved, Cancelled, Failed };
    // SaveProjectFile with its outcome (a failure has been shown to the user).
    SaveOutcome SaveDocument(bool saveAs);
    // Shows the shared file dialog mDlg, which keeps the last name it held.
    std::optional<std::u16string> ShowSharedFileDialog(FileDialogRequest request);
    // The save question, then the open dialog for `filter` starting at `lastPath`: the file the
    // user chose (kept in `lastPath`), or nothing when the command stops.
    std::optional<std::u16string> ChooseFileToReplaceDocument(std::u16string_view filter,
                                                              std::u16string_view extension,
                                                              std::u16string& lastPath,
                                                              std::u16string_view title);
    void ShowFileError(const FileError& error);
    // Reads the project file at `path` and shows it; a file that cannot be read changes nothing
    // after its message.
    void OpenProjectFileAt(std::u16string path);
    void ImportNetlistFrom(const std::u16string& path);
    // The current file joins the recent files (opened or saved).
    void RememberRecentFile(const std::u16string& path);
    // The lists of an empty document: the two summary rows, no pin rows, nothing current.
    void ShowEmptyDocument();

    // ----- net_check.cpp -----
    // Makes the finding's chip row current, then its pin's row; false when the view option hides
    // the chip or the pin.
    bool ShowFindingPin(const Finding& finding);

    // ----- export_help.cpp -----
    // The export's question about automatically made net names; on Yes they are numbered and
    // the lists show the new names.
    void OfferAutomaticNameNumbering();

    std::vector<std::u16string> recentFilesShown_;  // the paths of mnFileRecentFile, in order

    // ----- edit_commands.cpp -----
    // Takes `step` back, or does it again after an undo.
    void ReplayStep(EditStep& step);
    ListsState CaptureListsState() const;
    // After an undo or redo: every list shows the document (`changes` took it there), with the
    // rows of `state` current and selected.
    void ShowDocumentWithState(const ListsState& state, const ChangeJournal& changes);
    // Brings the texts (and the pins the rows carry) of every list up to the document after the
    // changes in `changes`, keeping which rows exist, are current and selected; rows of pins that
    // are gone leave the pin lists.
    void BringListsUpToDate(const ChangeJournal& changes);
    // After a step that only inserted and removed chips and pins (so far): the rows of `list`,
    // whose positions are as the list was rebuilt at `mark` (0: before the command), follow the
    // moves; the rows of removed pins leave.
    void FollowPinMoves(ListBox& list, PinList kind, size_t mark);
    // The all-chips row, the item data of the rows whose chips `moves` moved, and the texts of
    // the rows of `touchedChips` (positions at the end of the step); with `findAgain` every row's
    // chip is found again by the name it shows and every text is checked.
    void BringChipRowsUpToDate(const PinCounts& counts, const TouchedKeys<int32_t>& touchedChips,
                               bool findAgain, const PositionMoves& moves);
    // The net rows of `touchedNets` (every row with `everyRow`) and the all-nets row.
    void BringNetRowsUpToDate(const PinCounts& counts,
                              const std::unordered_set<std::u16string_view>& touchedNets,
                              bool everyRow);
    void UpdateEditMenu();
    // A fresh history after New, Open and Import.
    void StartHistory();

    EditHistory history_;
    bool commandOpen_ = false;
    // The changes of the open command (nullptr outside one), for the counts below.
    const ChangeJournal* openJournal_ = nullptr;
    // Where each list was last rebuilt from the document: the open command's number of changes
    // then, plus one (0: not rebuilt in this command). A list rebuilt after the last change is
    // true as it is, and bringing it up to date skips it.
    struct RebuildMarks {
        size_t chips = 0;
        size_t chipPins = 0;
        size_t nets = 0;
        size_t netPins = 0;
    };
    RebuildMarks rebuilt_;
    size_t RebuildMark() const {
        return openJournal_ != nullptr ? openJournal_->changes.size() + 1 : 0;
    }

    // ----- pin counts -----
    // The pin counts of the document as it is now, kept up to date as it changes.
    std::shared_ptr<const PinCounts> CurrentCounts() { return keptCounts_.Current(); }
    KeptPinCounts keptCounts_{document_};
};

}  // namespace kavrel
