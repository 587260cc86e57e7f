#include "ArchiveFixtures.h"
#include "ToolRun.h"
#include "core/IniPredefinito.h"
#include "core/Installazione.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace fs = std::filesystem;

// A scratch file under the name of another run, or left by a dead process
// under this run's own, may be the very file another run is renaming into
// place: it is never opened and written through.
TEST(IniPredefinito, AScratchFileAlreadyThereIsNeverWrittenThrough)
{
    for (const std::string &scratch :
         {std::string(core::NomeFileIni) + ".nuovo",
          std::string(core::NomeFileIni) + ".nuovo-" + std::to_string(::getpid())}) {
        SCOPED_TRACE(scratch);
        TempFolder folder("ini-scratch");
        const fs::path other = folder.write("altro.ini", "[Database]\nPassword=mia\n");
        fs::create_hard_link(other, folder / scratch);

        EXPECT_TRUE(core::creaIniPredefinito(folder.path()));
        EXPECT_EQ(fileText(folder / core::NomeFileIni), core::testoIniPredefinito());
        EXPECT_EQ(fileText(other), "[Database]\nPassword=mia\n");
        EXPECT_FALSE(fs::exists(
            folder / (std::string(core::NomeFileIni) + ".nuovo-" + std::to_string(::getpid()))))
            << "no scratch file of this run is left";
    }
}
