#include "ArchivioSpia.h"

#include "spy_numbers/PresentazioneSpia.h"
#include "spy_numbers/TavoleSpia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace spy_numbers;

namespace {

// A cell's colours as literal &H00BBGGRR values; 0xFFFFFFFF: not set.
constexpr std::uint32_t Nessuno = 0xFFFFFFFFu;

std::uint32_t valore(const std::optional<Colour> &c)
{
    return c ? c->value : Nessuno;
}

struct Colonna
{
    int colonna;
    std::uint32_t sfondo;
    std::uint32_t testo;
    bool grassetto;
};

void confronta(const CellaDettaglio &a, const Colonna &attesa)
{
    SCOPED_TRACE(testing::Message() << "column " << attesa.colonna);
    EXPECT_EQ(valore(a.sfondo), attesa.sfondo);
    EXPECT_EQ(valore(a.colore), attesa.testo);
    EXPECT_EQ(a.grassetto, attesa.grassetto);
}

template <std::size_t N>
std::array<std::string, N> testi(const std::array<CellaDettaglio, N> &celle)
{
    std::array<std::string, N> t;
    for (std::size_t c = 0; c < N; ++c)
        t[c] = celle[c].testo;
    return t;
}

EsitoVerifica esitoDiProva()
{
    EsitoVerifica e;
    CasoVerificato negativo{100, {7, 1, 2, 3, 4}, {true, false, false, false, false}, {}};
    CasoVerificato positivo{200, {5, 6, 7, 8, 9}, {false, false, true, false, false}, {}};
    positivo.successi = {Successo{203, 4, 3, 2, {40, 0, 41, 0, 0}},
                         Successo{203, 6, 3, 1, {0, 0, 0, 0, 41}}};
    e.casi = {negativo, positivo};
    e.esiti = 2;
    e.positivi = 1;
    e.negativi = 1;
    e.perSorte = {0, 1, 1, 0, 0, 0};
    return e;
}

TEST(PresentazioneSpia, CaseTableColumnsTakeTheirColours)
{
    const ArchivioDiProva a(20);
    RigaCasi riga;
    riga.estrazione = 10;
    riga.spia = {false, true, false, false, false};
    const std::vector<Colonna> attese{
        {0, Nessuno, Nessuno, false},   {1, Nessuno, Nessuno, false},
        {2, 0xC0FFFF, Nessuno, false},  {3, 0xC0FFFF, Nessuno, false},
        {4, 0xC0FFC0, Nessuno, true},   {5, Nessuno, Nessuno, true},
        {6, 0x80FF, Nessuno, true},     {9, Nessuno, Nessuno, true},
        {10, 0x80FFFF, Nessuno, false}, {11, Nessuno, 0xFF, true},
        {12, Nessuno, Nessuno, false},  {13, 0xC0E0FF, 0xFF0000, true},
        {17, 0xC0E0FF, 0xFF0000, true}, {18, Nessuno, Nessuno, false},
        {19, Nessuno, Nessuno, false},
    };
    const std::array<CellaDettaglio, ColonneCasi> celle = celleCasi(riga, a.archivio(), 0);
    for (const Colonna &c : attese)
        confronta(celle[static_cast<std::size_t>(c.colonna)], c);
}

TEST(PresentazioneSpia, HitsAreHighlightedByTheirCountAndANegativeCaseIsRed)
{
    const ArchivioDiProva a(20);
    const std::vector<std::pair<int, std::uint32_t>> evidenze{
        {1, Nessuno}, {2, 0xFFFF}, {3, 0x80C0FF}, {4, 0xFFC0C0}, {5, 0xFF80FF}};
    for (auto [colpi, colore] : evidenze) {
        SCOPED_TRACE(colpi);
        RigaCasi riga;
        riga.successo = Successo{2, 0, 1, colpi, {}};
        EXPECT_EQ(valore(celleCasi(riga, a.archivio(), 0)[12].sfondo), colore);
    }
    RigaCasi negativo;
    negativo.caso = 3;
    negativo.negativo = true;
    EXPECT_EQ(valore(celleCasi(negativo, a.archivio(), 0)[0].sfondo), 0xFFu);
}

TEST(PresentazioneSpia, SummaryCountsTheCasesFoundWithItsBarColours)
{
    const std::vector<RigaEsiti> righe = riepilogoEsiti(esitoDiProva());
    const std::vector<RigaEsiti> attese{{"N° Casi", 2, Colour{0xFFFF}, 100.0},
                                        {"Positivi", 1, Colour{0xC000}, 50.0},
                                        {"Negativi", 1, Colour{0xFF}, 50.0},
                                        {"Esiti", 2, Colour{0xFFFF00}, 100.0}};
    EXPECT_EQ(righe, attese);
    EXPECT_TRUE(riepilogoEsiti(EsitoVerifica{}).empty());
    EXPECT_EQ(testi(successiPerSorte(esitoDiProva())),
              (std::array<std::string, 5>{"1", "1", "", "", ""}));
}

TEST(PresentazioneSpia, VerificationRowsOpenEachCaseAndCountSuccessesAcrossCases)
{
    const ArchivioDiProva a(300);
    const std::vector<RigaCasi> righe = righeVerifica(esitoDiProva());
    ASSERT_EQ(righe.size(), 3u);
    using Testi = std::array<std::string, ColonneCasi>;
    const std::string d100 = a.archivio().data(100), d200 = a.archivio().data(200);
    EXPECT_EQ(testi(celleCasi(righe[0], a.archivio(), 0)),
              (Testi{"1", "", "100", d100, "BA", "7", "1", "2", "3", "4"}));
    EXPECT_TRUE(righe[0].negativo);
    EXPECT_EQ(testi(celleCasi(righe[1], a.archivio(), 0)),
              (Testi{"2", "1",  "200", d200, "BA", "5",  "6", "7", "8",   "9",
                     "3", "MI", "2",   "40", "",   "41", "",  "",  "203", "4"}));
    EXPECT_EQ(testi(celleCasi(righe[2], a.archivio(), 0)),
              (Testi{"",  "2",  "",  "", "", "", "", "",   "",    "",
                     "3", "PA", "1", "", "", "", "", "41", "203", "6"}));
}

TEST(PresentazioneSpia, CollectionRowsShowOnlyTheSpyNumbersFound)
{
    const ArchivioDiProva a(20);
    const std::vector<RigaCasi> righe = righeElenco({CasoSpia{12, {0, 0, 7, 0, 0}}});
    ASSERT_EQ(righe.size(), 1u);
    using Testi = std::array<std::string, ColonneCasi>;
    EXPECT_EQ(testi(celleCasi(righe[0], a.archivio(), 4)),
              (Testi{"", "", "12", a.archivio().data(12), "MI", "", "", "7"}));
    EXPECT_EQ(valore(celleCasi(righe[0], a.archivio(), 4)[7].sfondo), 0x80FFu);
    EXPECT_EQ(valore(celleCasi(righe[0], a.archivio(), 4)[6].sfondo), Nessuno);
}

TEST(PresentazioneSpia, RankingAndSearchColumnsTakeTheirColours)
{
    struct Caso
    {
        const char *griglia;
        std::vector<CellaDettaglio> aspetti;
        std::vector<Colonna> attese;
    };
    const RigaClassifica ruota{0, 5, GruppoRuote{1, {3}}};
    const RigaClassifica gruppo{2, 5, GruppoRuote{3, {0, 4, 10}}};
    const std::array<CellaDettaglio, 6> singola = celleClassifica(ruota, 1, true);
    const std::array<CellaDettaglio, 6> gruppi = celleClassifica(gruppo, 3, true);
    const RigaGioco gioco = aspettoGioco();
    const std::array<CellaDettaglio, 6> striscia = aspettoRuota();
    const std::vector<Caso> casi{
        {"FG3R single wheels",
         {singola[0], singola[1], singola[2]},
         {{0, Nessuno, Nessuno, false},
          {1, 0x80FFFF, Nessuno, true},
          {2, Nessuno, Nessuno, false}}},
        {"FG3R groups",
         {gruppi[0], gruppi[1], gruppi[2]},
         {{0, 0x80FFFF, Nessuno, false},
          {1, Nessuno, 0xFF0000, true},
          {2, Nessuno, Nessuno, false}}},
        {"FgZ",
         {aspettoMigliori(1), aspettoMigliori(2), aspettoMigliori(3), aspettoMigliori(5),
          aspettoMigliori(6), aspettoMigliori(7)},
         {{1, 0xFFFF, Nessuno, false},
          {2, Nessuno, 0xFF0000, false},
          {3, 0xC0FFC0, Nessuno, false},
          {5, 0xC0FFC0, Nessuno, false},
          {6, 0xFFFFC0, Nessuno, false},
          {7, 0xFFFFC0, Nessuno, false}}},
        {"fGy",
         {gioco[0], gioco[3], gioco[4], gioco[13]},
         {{0, 0x80FFFF, 0xFF, true},
          {3, 0x80FFFF, 0xFF, true},
          {4, 0x80C0FF, Nessuno, true},
          {13, 0x80C0FF, Nessuno, true}}},
        {"FgRuota",
         {striscia[0], striscia[1], striscia[5]},
         {{0, 0xFFFF, Nessuno, false},
          {1, 0xFFFFC0, Nessuno, false},
          {5, 0xFFFFC0, Nessuno, false}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.griglia);
        ASSERT_EQ(c.aspetti.size(), c.attese.size());
        for (std::size_t i = 0; i < c.aspetti.size(); ++i)
            confronta(c.aspetti[i], c.attese[i]);
    }
    EXPECT_EQ(RigaClassificaScelta.value, 0x80C0FFu);
    EXPECT_EQ(NumeroAbbinamento.value, 0x80FFFFu);
}

TEST(PresentazioneSpia, SearchRowsAndHiddenColumns)
{
    using Testi = std::array<std::string, ColonneMigliori>;
    const RigaMigliore coppia{9, 11, GruppoRuote{3, {0, 4, 10}}, 8, 71};
    EXPECT_EQ(testi(celleMigliori(coppia, Ricerca::N2R3)),
              (Testi{"", "9", "11", "BA", "MI", "NZ", "8", "71"}));
    const RigaMigliore numero{4, 4, GruppoRuote{1, {2}}, 90, 0};
    EXPECT_EQ(testi(celleMigliori(numero, Ricerca::N1R1)),
              (Testi{"", "4", "", "FI", "", "", "90", ""}));
    using Nascoste = std::array<bool, ColonneMigliori>;
    EXPECT_EQ(colonneNascoste(Ricerca::N1R1),
              (Nascoste{true, false, true, false, true, true, false, true}));
    EXPECT_EQ(colonneNascoste(Ricerca::N2R3),
              (Nascoste{true, false, false, false, false, false, false, false}));
    EXPECT_EQ(righeMigliori(Ricerca::N2R2, 12), 500);
    EXPECT_EQ(righeMigliori(Ricerca::N1R2, 4950), 4950);
}

TEST(PresentazioneSpia, PlayRowAndPrintTitle)
{
    const RigaGioco g = rigaGioco(GruppoRuote{2, {1, 7}}, {45, 3, 17});
    EXPECT_EQ(testi(g), (std::array<std::string, CelleGioco>{"CA", "RO", "", "", "3", "17", "45"}));
    EXPECT_EQ(titoloStampa(g), "Ruote gioco    CA  RO  3  17  45");
    EXPECT_EQ(titoloStampa(RigaGioco{}), "Ruote gioco  ");
}

TEST(TavoleSpia, BoardsOpenToggleAndReachTheSelection)
{
    TavoleSpia t = TavoleSpia::apertura();
    ParametriSpia p;
    t.inParametri(p);
    EXPECT_EQ(p.ruoteVerifica, (std::array<bool, 11>{true, true, true, true, true, true, true, true,
                                                     true, true, true}));
    EXPECT_EQ(p.posizioniRilevazione, (std::array<bool, 6>{false, true, true, true, true, true}));
    EXPECT_EQ(t.marcate(Tavola::Spia) + t.marcate(Tavola::Verifica), 0);
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(t.alterna(Tavola::Verifica, n - 1));
    EXPECT_FALSE(t.alterna(Tavola::Verifica, 89)) << "an eleventh number is refused";
    EXPECT_TRUE(t.alterna(Tavola::Verifica, 0));
    EXPECT_TRUE(t.alterna(Tavola::Verifica, 89));
    t.marcaNumero(Tavola::Spia, 90);
    t.marcaNumero(Tavola::Spia, 0);
    t.marcaNumero(Tavola::Spia, 99);
    t.alterna(Tavola::PosizioniRilevazione, 4);
    t.inParametri(p);
    EXPECT_TRUE(p.spia(90));
    EXPECT_EQ(t.marcate(Tavola::Spia), 1);
    EXPECT_TRUE(p.verifica(90) && !p.verifica(1) && p.verifica(10));
    EXPECT_FALSE(p.posizioniRilevazione[5]);
    struct Colore
    {
        Tavola tavola;
        std::uint32_t marcata;
    };
    for (const Colore &c :
         {Colore{Tavola::Spia, 0x80FF}, Colore{Tavola::Verifica, 0xFF00},
          Colore{Tavola::Ruote, 0xFF00}, Colore{Tavola::PosizioniVerifica, 0xFF00},
          Colore{Tavola::PosizioniRilevazione, 0x80FF}}) {
        TavoleSpia u;
        u.alterna(c.tavola, 1);
        EXPECT_EQ(sfondoTavola(u, c.tavola, 1).value, c.marcata);
        EXPECT_EQ(sfondoTavola(u, c.tavola, 0).value, 0xFFFFFFu);
    }
}

} // namespace
