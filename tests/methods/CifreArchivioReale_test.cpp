// The figures of the whole real archive, every number, wheel and position
// selected, colpi and check boxes as a fresh window has them: the rows each
// method finds. Skipped when the archive is absent.
#include "ArchivioMetodi.h"

namespace {

struct RigheMetodo
{
    int metodo;
    std::size_t righe;
};

TEST(CifreArchivioReale, RowsOfEveryMethod)
{
    const auto archivio = archivioReale();
    if (!archivio)
        GTEST_SKIP() << "real archive not present";
    const methods::ParametriMetodi p = tuttoSelezionato(archivio->numeroEstrazioni());
    const RigheMetodo attese[] = {
        {1, 2639}, {2, 1256}, {3, 4804},  {4, 2342}, {5, 2759}, {6, 1652}, {7, 906},
        {8, 1848}, {9, 1700}, {10, 2237}, {11, 390}, {12, 390}, {13, 744}, {14, 1298},
    };
    for (const RigheMetodo &atteso : attese) {
        SCOPED_TRACE(atteso.metodo);
        EXPECT_EQ(methods::eseguiMetodo(atteso.metodo, *archivio, tabelleMetodi(), p).casi.size(),
                  atteso.righe);
    }
}

} // namespace
