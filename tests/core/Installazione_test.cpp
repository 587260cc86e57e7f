#include "core/Installazione.h"

#include <gtest/gtest.h>

namespace {

TEST(Installazione, ReadsThePasswordFromItsSection)
{
    const std::string ini =
        "; settings\n[Altro]\nPassword=no\n[Database]\n  Password = s3gr=eto \r\n";
    EXPECT_EQ(valoreIni(ini, "Database", "Password"), "s3gr=eto");
    EXPECT_EQ(valoreIni(ini, "Database", "Utente"), "");
    EXPECT_EQ(valoreIni("", "Database", "Password"), "");
}

} // namespace
