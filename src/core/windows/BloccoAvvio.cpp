#include "core/windows/BloccoAvvio.h"

#include "core/ui/Prompts.h"

#include <QString>

namespace core::windows {

namespace {

void avvisa(const std::string &testo, core::ui::Prompts::Icon icon)
{
    core::ui::Prompts::current().message(nullptr, QString::fromStdString(testo),
                                         QStringLiteral("Vordanetto 2027"), icon);
}

} // namespace

std::optional<BloccoCartella> prendiCartellaAllAvvio(const std::filesystem::path &cartella)
{
    BloccoCartella blocco = BloccoCartella::prendi(cartella);
    switch (blocco.esito()) {
    case BloccoCartella::Esito::GiaAperto:
        avvisa(testoCartellaGiaAperta(cartella) +
                   " Per aprirlo di nuovo chiudere prima quello aperto.",
               core::ui::Prompts::Icon::Critical);
        return std::nullopt;
    case BloccoCartella::Esito::NonDisponibile:
        avvisa(testoBloccoNonDisponibile(cartella, blocco.causa()),
               core::ui::Prompts::Icon::Critical);
        return std::nullopt;
    case BloccoCartella::Esito::SolaLettura:
        avvisa(testoCartellaSolaLettura(cartella), core::ui::Prompts::Icon::Warning);
        break;
    case BloccoCartella::Esito::Preso:
        break;
    }
    return blocco;
}

} // namespace core::windows
