// The example boards that come with the program (data/examples) open, and are finished boards:
// every pin is on a net that exists, so they export without a question.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "files/project_file_reader.h"
#include "model/unicode.h"

namespace kavrel::test {
namespace {

TEST(ExampleBoards, OpenAndHaveEveryPinOnANet) {
    const std::filesystem::path folder =
        std::filesystem::path(KAVREL_TEST_DATA_DIR) / ".." / ".." / "data" / "examples";
    int boards = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".KVR") {
            continue;
        }
        ++boards;
        SCOPED_TRACE(entry.path().filename().string());
        FileResult<Document> read = ReadProjectFile(Utf8ToUtf16(entry.path().string()));
        ASSERT_TRUE(read.ok());
        const Document& board = read.value();
        EXPECT_GE(board.Chips.size(), 5u);
        for (const Chip& chip : board.Chips) {
            for (const ChipPin& pin : chip.Pins) {
                const bool known =
                    std::any_of(board.Nets.begin(), board.Nets.end(),
                                [&](const Net& net) { return net.Name == pin.NetName; });
                EXPECT_TRUE(known) << Utf16ToUtf8(chip.Name + u"-" + pin.Name);
            }
        }
    }
    EXPECT_GE(boards, 2);
}

}  // namespace
}  // namespace kavrel::test
