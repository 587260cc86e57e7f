#include "archive/RigheAggiornamento.h"

namespace archive {

std::vector<std::string> righeControllo(const EsitoControllo &check)
{
    std::vector<std::string> lines;
    for (auto row = check.righe.rbegin(); row != check.righe.rend(); ++row) {
        if (row->stato == StatoRiga::Mancante)
            lines.push_back("Manca estrazione del: " + row->estrazione.date);
        else if (row->stato == StatoRiga::Diversa)
            lines.push_back("Errori Estrazione del " + row->estrazione.date);
    }
    if (check.errori == 0)
        lines.emplace_back("Nessuna anomalia rilevata");
    return lines;
}

std::vector<std::string> righeAggiornamento(const EsitoAggiornamento &update)
{
    std::vector<std::string> lines;
    for (const EventoAggiornamento &event : update.eventi)
        lines.push_back((event.tipo == EventoAggiornamento::Tipo::Aggiunta
                             ? "Aggiunta estrazione del"
                             : "Modificata estrazione del") +
                        event.data);
    if (update.aggiunte > 0)
        lines.push_back("aggiunti N° " + std::to_string(update.aggiunte) + " record");
    return lines;
}

} // namespace archive
