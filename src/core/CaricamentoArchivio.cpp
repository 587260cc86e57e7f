#include "core/CaricamentoArchivio.h"

#include "core/ArchivioEstrazioni.h"
#include "core/DateText.h"
#include "core/DrawReading.h"
#include "core/WheelNames.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Statement.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

namespace {

// "To" is an SQL keyword: the field name is quoted.
constexpr const char *DrawsQuery =
    "SELECT EstrazioniLotto.DataEstrazione, EstrazioniLotto.Ba, EstrazioniLotto.Ca, "
    "EstrazioniLotto.Fi, EstrazioniLotto.Ge, EstrazioniLotto.Mi, EstrazioniLotto.Na, "
    "EstrazioniLotto.Pa, EstrazioniLotto.Ro, EstrazioniLotto.\"To\", EstrazioniLotto.Ve, "
    "EstrazioniLotto.Nz From EstrazioniLotto ORDER BY EstrazioniLotto.DataEstrazione";

bool sameName(const std::string &a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool hasArchiveFields(const db::Database &archive)
{
    if (!archive.hasTable("EstrazioniLotto"))
        return false;
    const std::vector<std::string> columns = archive.columnNames("EstrazioniLotto");
    auto has = [&](std::string_view name) {
        return std::any_of(columns.begin(), columns.end(),
                           [&](const std::string &c) { return sameName(c, name); });
    };
    return has("DataEstrazione") && std::all_of(CampiRuote.begin(), CampiRuote.end(), has);
}

RisultatoCaricamento failure(EsitoCaricamento esito, std::string detail)
{
    return RisultatoCaricamento{esito, 0, std::move(detail)};
}

} // namespace

RisultatoCaricamento CaricaArchivio(db::Database &archive, int estrazioneIniziale,
                                    ArchivioEstrazioni &store,
                                    const std::function<void(int, int)> &progress)
{
    try {
        if (!hasArchiveFields(archive))
            return failure(EsitoCaricamento::TabellaMancante,
                           "EstrazioniLotto o i suoi campi mancano");

        // Count first: the progress bar's maximum is the number of rows plus one.
        db::Statement count = archive.prepare("SELECT COUNT(*) FROM EstrazioniLotto");
        count.step();
        const auto rows = static_cast<int>(count.columnInt(0));
        if (rows == 0)
            return failure(EsitoCaricamento::ArchivioVuoto, "nessuna estrazione");
        if (rows > ArchivioEstrazioni::MaxEstrazioni)
            return failure(EsitoCaricamento::TroppeEstrazioni,
                           std::to_string(rows) + " estrazioni, oltre 9999");
        if (estrazioneIniziale < 1)
            return failure(EsitoCaricamento::IndiceInizialeNonValido,
                           "EstrazioneIniziale = " + std::to_string(estrazioneIniziale));

        auto loaded = std::make_unique<ArchivioEstrazioni>();
        db::Statement query = archive.prepare(DrawsQuery);
        int d = 0;
        while (query.step()) {
            ++d;
            if (progress)
                progress(d, rows + 1);
            if (d > ArchivioEstrazioni::MaxEstrazioni)
                return failure(EsitoCaricamento::TroppeEstrazioni, "oltre 9999 estrazioni");
            const std::string stored = query.columnText(0);
            const auto date = leggiDataIso(stored);
            if (!date)
                return failure(EsitoCaricamento::DataNonValida,
                               "riga " + std::to_string(d) + ": data '" + stored + "'");
            loaded->setData(d, date->testo());
            for (int w = 0; w < ArchivioEstrazioni::Ruote; ++w) {
                const auto numbers = leggiRuota(query.columnText(1 + w));
                for (int p = 1; p <= ArchivioEstrazioni::Posizioni; ++p)
                    loaded->setNumero(d, w, p, numbers[static_cast<std::size_t>(p - 1)]);
            }
        }
        if (d == 0)
            return failure(EsitoCaricamento::ArchivioVuoto, "nessuna estrazione");
        loaded->chiudiCaricamento(d);
        loaded->costruisciIndici(estrazioneIniziale);
        store = std::move(*loaded);
        return RisultatoCaricamento{EsitoCaricamento::Riuscito, d, {}};
    } catch (const db::DbError &error) {
        return failure(EsitoCaricamento::ErroreDatabase, error.what());
    }
}
