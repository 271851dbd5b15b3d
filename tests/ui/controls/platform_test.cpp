/*
 * Checks ScriptedPlatform, which answers message boxes and file dialogs from queues the test fills
 * and records every request it sees. A request it cannot answer gets a refusal and is written to
 * Errors(). Tests read the records back in order with TakeUncheckedMessage and
 * TakeUncheckedDialog. The file also checks WaitCursorGuard, ShowModal, ShellOpen, and the
 * file-dialog helpers WithDefaultExtension, ParseFileFilter and MatchesFilePattern.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/file_bytes.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "ui/controls/file_filter.h"
#include "ui/controls/form.h"

namespace kavrel {
namespace {

TEST(ScriptedPlatform, MessageBoxesTakeQueuedAnswersAndFlagMissingOnes) {
    ScriptedPlatform platform;
    platform.QueueAnswer(MessageResult::No);
    EXPECT_EQ(platform.MessageBox(u"ピン数の指定が不適切です"), MessageResult::OK);
    // An OK-only box returns OK without consuming a queued answer, so the No stays queued for the
    // next box.
    EXPECT_EQ(platform.PendingAnswers(), 1u);  // OK alone takes no answer
    EXPECT_EQ(platform.MessageBox(u"現在のデータを保存しますか？", u"データの新規作成",
                                  MessageButtons::YesNoCancel),
              MessageResult::No);
    EXPECT_TRUE(platform.Errors().empty());

    // Nothing queued: the safe refusal, and an error naming title and prompt.
    EXPECT_EQ(platform.MessageBox(u"p1", u"t1", MessageButtons::YesNoCancel),
              MessageResult::Cancel);
    EXPECT_EQ(platform.MessageBox(u"p2", u"t2", MessageButtons::YesNo), MessageResult::No);
    // An answer that is not one of the buttons.
    platform.QueueAnswer(MessageResult::Yes);
    // Yes is not a button of OKCancel, so the box gives Cancel and adds a third error.
    EXPECT_EQ(platform.MessageBox(u"p3", u"t3", MessageButtons::OKCancel), MessageResult::Cancel);
    ASSERT_EQ(platform.Errors().size(), 3u);
    EXPECT_NE(platform.Errors()[0].find(u"\"t1\": \"p1\""), std::u16string::npos);

    // Records come back oldest first. The first is the OK-only box, which got the default title
    // and OK as its default button.
    auto first = platform.TakeUncheckedMessage();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->request.title, u"Kavrel");
    EXPECT_EQ(first->request.EffectiveDefault(), MessageResult::OK);
    // Five boxes were shown and one record was taken, leaving four. The next record is the
    // YesNoCancel box answered No.
    EXPECT_EQ(platform.UncheckedMessageCount(), 4u);
    EXPECT_EQ(platform.TakeUncheckedMessage()->result, MessageResult::No);
}

TEST(ScriptedPlatform, MessageDefaultButton) {
    MessageBoxRequest request;
    request.buttons = MessageButtons::YesNo;
    // With no default button set, the first button of the set counts as the default.
    EXPECT_EQ(request.EffectiveDefault(), MessageResult::Yes);
    request.defaultButton = MessageResult::No;
    EXPECT_EQ(request.EffectiveDefault(), MessageResult::No);
}

TEST(ScriptedPlatform, FileDialogsTakeQueuedChoices) {
    const test::TempFolder folder;
    const std::u16string existing = folder.Text("board.KVR");
    test::WriteBytes(folder / "board.KVR", "x");

    ScriptedPlatform platform;
    const auto save = FileDialogRequest::Save(
        u"配線データの保存", u"配線情報ファイル(*.KVR)|*.KVR|すべてのファイル(*.*)|*.*", u".KVR");
    auto open = FileDialogRequest::Open(save.title, save.filter, save.defaultExtension);
    open.mustExist = true;

    // The dot in "dir.v2" is in a folder name, so the save dialog still adds ".KVR". The queued
    // cancel makes the next dialog return nullopt without an error.
    platform.QueueFileChoice(u"dir.v2/board");
    platform.QueueFileCancel();
    platform.QueueFileChoice(existing);
    platform.QueueFileChoice(u"missing.KVR");
    EXPECT_EQ(platform.FileDialog(save), u"dir.v2/board.KVR");
    EXPECT_EQ(platform.FileDialog(save), std::nullopt);
    EXPECT_TRUE(platform.Errors().empty());
    EXPECT_EQ(platform.FileDialog(open), existing);
    // mustExist turns a choice of a file that does not exist into nullopt and an error. The empty
    // queue after it adds the second error.
    EXPECT_EQ(platform.FileDialog(open), std::nullopt);  // must exist
    EXPECT_EQ(platform.FileDialog(save), std::nullopt);  // nothing queued
    EXPECT_EQ(platform.Errors().size(), 2u);
    EXPECT_EQ(platform.TakeUncheckedDialog()->request, save);
    EXPECT_EQ(platform.UncheckedDialogCount(), 4u);
}

TEST(ScriptedPlatform, WaitCursorGuardRestoresOnEveryPath) {
    ScriptedPlatform platform;
    try {
        // The guard sets the wait cursor, and its destructor clears it even when the block exits
        // by an exception, as the history shows.
        WaitCursorGuard guard(platform);
        EXPECT_TRUE(platform.IsWaitCursor());
        throw std::runtime_error("read failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(platform.IsWaitCursor());
    EXPECT_EQ(platform.WaitCursorHistory(), (std::vector<bool>{true, false}));
}

TEST(ScriptedPlatform, ShowModalOpensTheChildAndReturnsAtOnce) {
    ScriptedPlatform platform;
    platform.SetProgramFolder(u"/opt/kavrel");
    Form child(u"frmAbout");
    int loads = 0;
    child.onLoad = [&] { ++loads; };
    // ShowModal opens the child, runs its onLoad once, records its name and returns without
    // waiting for the child to close.
    platform.ShowModal(child);
    EXPECT_TRUE(child.IsShown());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(platform.ModalShows(), (std::vector<std::u16string>{u"frmAbout"}));
    platform.ShellOpen(platform.ProgramFolder() + u"/help.txt");
    EXPECT_EQ(platform.ShellOpens().back(), u"/opt/kavrel/help.txt");
}

TEST(FileDialogHelpers, DefaultExtensionAndFilters) {
    // An extension is added, with a dot put in front when it lacks one, only when the last path
    // part has none. A dot in a folder name does not count, and an empty extension adds nothing.
    EXPECT_EQ(WithDefaultExtension(u"a/board", u".NET"), u"a/board.NET");
    EXPECT_EQ(WithDefaultExtension(u"a/board", u"NET"), u"a/board.NET");
    EXPECT_EQ(WithDefaultExtension(u"a/board.txt", u".NET"), u"a/board.txt");
    EXPECT_EQ(WithDefaultExtension(u"a.b/board", u".NET"), u"a.b/board.NET");
    EXPECT_EQ(WithDefaultExtension(u"board", u""), u"board");

    // The filter string alternates label and pattern, separated by "|", giving one entry per pair.
    const auto entries =
        ParseFileFilter(u"ネット情報ファイル(*.NET)|*.NET|すべてのファイル(*.*)|*.*");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (FileFilterEntry{u"ネット情報ファイル(*.NET)", {u"*.NET"}}));
    EXPECT_EQ(entries[1].patterns, (std::vector<std::u16string>{u"*.*"}));
    // Matching ignores letter case, and "*.*" also matches a name without a dot.
    EXPECT_TRUE(MatchesFilePattern(u"board.net", u"*.NET"));
    EXPECT_FALSE(MatchesFilePattern(u"board.NETX", u"*.NET"));
    EXPECT_TRUE(MatchesFilePattern(u"README", u"*.*"));
}

}  // namespace
}  // namespace kavrel
