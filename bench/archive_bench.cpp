// The archive management on the whole real archive (a seeded synthetic history
// of the same size when it is absent): saving, correcting and deleting a draw
// with the rebuild of the draw store that follows, the update check of the
// whole archive text file, the update of every draw into an empty archive, and
// the three exports.
#include "RealArchive.h"

#include "archive/ArchiveDatabase.h"
#include "archive/ControlloAggiornamenti.h"
#include "archive/Esportazioni.h"
#include "archive/ScritturaEstrazioni.h"
#include "archive/StoreRebuild.h"
#include "core/ArchivioEstrazioni.h"
#include "core/Selezione.h"
#include "core/db/Database.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

namespace fs = std::filesystem;

const fs::path Folder = fs::temp_directory_path() / "vordanetto_archive_bench";

struct Sorgente
{
    std::string text; // the archive text file
    std::vector<archive::ArchiveTextFile::Draw> draws;
};

const Sorgente &sorgente()
{
    static const Sorgente source = [] {
        Sorgente s;
        std::ifstream in(VORDANETTO_SHARED_DATA "/archivio-1939-2026.txt", std::ios::binary);
        s.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const archive::ArchiveTextFile::Result real = archive::ArchiveTextFile::parse(s.text);
        s.draws = real.ok() && !real.draws.empty() ? real.draws : archivioSintetico(7359, 1939);
        if (!real.ok() || real.draws.empty()) {
            s.text.clear();
            for (const archive::ArchiveTextFile::Draw &draw : s.draws) {
                std::string line = draw.date;
                for (const std::string &field : draw.wheels)
                    line += " " + field;
                s.text += line + " pr\r\n";
            }
        }
        std::printf("archive: %s, %zu draws\n", real.ok() ? "real" : "synthetic", s.draws.size());
        return s;
    }();
    return source;
}

fs::path freshArchive(const std::string &name,
                      const std::vector<archive::ArchiveTextFile::Draw> &draws)
{
    fs::create_directories(Folder);
    const fs::path path = Folder / name;
    archive::ArchiveDatabase::create(path, "", draws, archive::ArchiveDatabase::Overwrite::Yes);
    return path;
}

core::db::Database openArchive(const fs::path &path)
{
    return core::db::Database::open(path.string(), "", core::db::Database::Mode::ReadWrite);
}

// A draw dated after the newest of the archive.
archive::ArchiveTextFile::Draw nuovaEstrazione()
{
    archive::ArchiveTextFile::Draw draw = sorgente().draws.back();
    draw.date = "31/12/2099";
    return draw;
}

void rebuild(benchmark::State &state, core::db::Database &archive, core::ArchivioEstrazioni &store,
             core::Selezione &range)
{
    const core::RisultatoCaricamento result = archive::CaricaArchivioExNovo(archive, store, range);
    if (!result.riuscito())
        state.SkipWithError(result.dettaglio.c_str());
}

void check(benchmark::State &state, const archive::RisultatoScrittura &result)
{
    if (!result.riuscita())
        state.SkipWithError(result.dettaglio.c_str());
}

void BM_SalvaEstrazione(benchmark::State &state)
{
    core::db::Database archive = openArchive(freshArchive("salva.mdb", sorgente().draws));
    auto store = std::make_unique<core::ArchivioEstrazioni>();
    core::Selezione range;
    const archive::ArchiveTextFile::Draw draw = nuovaEstrazione();
    for (auto _ : state) {
        check(state,
              archive::aggiungiEstrazione(archive, draw, archive::ArchiveDatabase::Stamp::now()));
        rebuild(state, archive, *store, range);
        state.PauseTiming();
        check(state, archive::eliminaEstrazione(archive, draw.date));
        state.ResumeTiming();
    }
    state.counters["draws"] = store->numeroEstrazioni();
}

void BM_CorreggiEstrazione(benchmark::State &state)
{
    core::db::Database archive = openArchive(freshArchive("correggi.mdb", sorgente().draws));
    auto store = std::make_unique<core::ArchivioEstrazioni>();
    core::Selezione range;
    const auto &draws = sorgente().draws;
    std::size_t i = 0;
    for (auto _ : state) {
        const archive::ArchiveTextFile::Draw &target = draws[draws.size() / 2];
        check(state,
              archive::correggiEstrazione(archive, target.date, draws[i++ % draws.size()].wheels,
                                          archive::ArchiveDatabase::Stamp::now()));
        rebuild(state, archive, *store, range);
    }
    state.counters["draws"] = store->numeroEstrazioni();
}

void BM_EliminaEstrazione(benchmark::State &state)
{
    core::db::Database archive = openArchive(freshArchive("elimina.mdb", sorgente().draws));
    auto store = std::make_unique<core::ArchivioEstrazioni>();
    core::Selezione range;
    const archive::ArchiveTextFile::Draw newest = sorgente().draws.back();
    for (auto _ : state) {
        check(state, archive::eliminaEstrazione(archive, newest.date));
        rebuild(state, archive, *store, range);
        state.PauseTiming();
        check(state,
              archive::aggiungiEstrazione(archive, newest, archive::ArchiveDatabase::Stamp::now()));
        state.ResumeTiming();
    }
    state.counters["draws"] = store->numeroEstrazioni() + 1;
}

// The check of the whole archive text file against the archive it was built
// from: every line read and checked, every draw compared wheel by wheel.
void BM_ControlloFileAggiornamento(benchmark::State &state)
{
    core::db::Database archive = openArchive(freshArchive("controllo.mdb", sorgente().draws));
    std::size_t rows = 0;
    for (auto _ : state) {
        const archive::FileAggiornamento file = archive::leggiFileAggiornamento(sorgente().text);
        if (!file.ok())
            state.SkipWithError(file.errore->message().c_str());
        const archive::EsitoControllo result =
            archive::ControllaEstrazioniMancanti(archive, file.estrazioni);
        rows = result.righe.size();
        benchmark::DoNotOptimize(result.errori);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// Every draw of the file added to an archive without draws, then the rebuild.
void BM_AggiornamentoArchivioVuoto(benchmark::State &state)
{
    const archive::FileAggiornamento file = archive::leggiFileAggiornamento(sorgente().text);
    auto store = std::make_unique<core::ArchivioEstrazioni>();
    core::Selezione range;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path path = freshArchive("vuoto.mdb", {sorgente().draws.front()});
        core::db::Database archive = openArchive(path);
        check(state, archive::eliminaEstrazione(archive, sorgente().draws.front().date));
        state.ResumeTiming();
        const archive::EsitoControllo result =
            archive::ControllaEstrazioniMancanti(archive, file.estrazioni);
        const archive::EsitoAggiornamento update = archive::applicaAggiornamento(
            archive, result.righe, true, archive::ArchiveDatabase::Stamp::now());
        if (!update.riuscito)
            state.SkipWithError(update.dettaglio.c_str());
        rebuild(state, archive, *store, range);
    }
    state.counters["draws"] = store->numeroEstrazioni();
}

void BM_Esportazione(benchmark::State &state, archive::Formato format, const char *name)
{
    auto store = std::make_unique<core::ArchivioEstrazioni>();
    riempiArchivio(sorgente().draws, *store);
    fs::create_directories(Folder);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string content = archive::contenutoEsportazione(*store, format);
        if (archive::scriviSostituendo(Folder / name, content) != archive::EsitoFile::Scritto)
            state.SkipWithError("export not written");
        bytes = content.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

} // namespace

#define ARCHIVE_BENCHMARK(...)                                                                     \
    BENCHMARK(__VA_ARGS__)                                                                         \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Repetitions(9)                                                                           \
        ->ReportAggregatesOnly(true)

ARCHIVE_BENCHMARK(BM_SalvaEstrazione);
ARCHIVE_BENCHMARK(BM_CorreggiEstrazione);
ARCHIVE_BENCHMARK(BM_EliminaEstrazione);
ARCHIVE_BENCHMARK(BM_ControlloFileAggiornamento);
ARCHIVE_BENCHMARK(BM_AggiornamentoArchivioVuoto)->Iterations(3);
BENCHMARK_CAPTURE(BM_Esportazione, DatiIii, archive::Formato::DatiIii, "Dati.iii")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Esportazione, Dati32, archive::Formato::Dati32, "DATI32.III")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Esportazione, Nazionale, archive::Formato::Nazionale, "Nazionale.txt")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
