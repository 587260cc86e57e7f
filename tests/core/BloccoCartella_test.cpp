#include "ArchiveFixtures.h"
#include "core/BloccoCartella.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

using core::BloccoCartella;

TEST(BloccoCartella, OneHoldAtATimeAndReleasedWithIt)
{
    TempFolder folder("blocco");
    std::optional<BloccoCartella> first(BloccoCartella::prendi(folder.path()));
    EXPECT_EQ(first->esito(), BloccoCartella::Esito::Preso);
    EXPECT_EQ(BloccoCartella::prendi(folder.path()).esito(), BloccoCartella::Esito::GiaAperto);
    TempFolder other("blocco-altra");
    EXPECT_EQ(BloccoCartella::prendi(other.path()).esito(), BloccoCartella::Esito::Preso)
        << "another folder is free";
    BloccoCartella moved = std::move(*first);
    first.reset();
    EXPECT_EQ(BloccoCartella::prendi(folder.path()).esito(), BloccoCartella::Esito::GiaAperto)
        << "the hold moves with the object";
    moved = BloccoCartella::prendi(other.path());
    EXPECT_EQ(BloccoCartella::prendi(folder.path()).esito(), BloccoCartella::Esito::Preso);
    EXPECT_EQ(BloccoCartella::prendi(folder / "manca").esito(),
              BloccoCartella::Esito::NonDisponibile);
}

// Another process holds the folder while it lives; killed, it leaves the
// folder free, with nothing to clean up by hand.
TEST(BloccoCartella, AKilledProcessLeavesTheFolderFree)
{
    TempFolder folder("blocco-processo");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const BloccoCartella hold = BloccoCartella::prendi(folder.path());
        const char taken = hold.esito() == BloccoCartella::Esito::Preso ? 'y' : 'n';
        if (::write(ready[1], &taken, 1) != 1)
            std::_Exit(1);
        ::pause(); // until killed
        std::_Exit(0);
    }
    ::close(ready[1]);
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(taken, 'y');
    EXPECT_EQ(BloccoCartella::prendi(folder.path()).esito(), BloccoCartella::Esito::GiaAperto);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(BloccoCartella::prendi(folder.path()).esito(), BloccoCartella::Esito::Preso);
}
