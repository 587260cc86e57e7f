#include "ArchiveFixtures.h"
#include "ToolRun.h"
#include "core/RenameNoReplace.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(RenameNoReplace, GivesTheNameOnlyWhenNothingHasIt)
{
    TempFolder folder("rename-no-replace");
    const fs::path from = folder.write("nuovo", "nuovo");
    const fs::path to = folder.write("preso", "mio");
    std::error_code error;
    EXPECT_FALSE(core::renameNoReplace(from, to, error));
    EXPECT_EQ(error, std::errc::file_exists);
    EXPECT_EQ(fileText(to), "mio") << "a file already there is never replaced";
    EXPECT_EQ(fileText(from), "nuovo");

    fs::remove(to);
    EXPECT_TRUE(core::renameNoReplace(from, to, error));
    EXPECT_FALSE(error);
    EXPECT_EQ(fileText(to), "nuovo");
    EXPECT_FALSE(fs::exists(from));

    EXPECT_FALSE(core::renameNoReplace(from, folder / "altro", error)) << "nothing to rename";
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}
