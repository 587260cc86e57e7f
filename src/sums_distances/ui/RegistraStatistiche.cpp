#include "sums_distances/ui/RegistraStatistiche.h"

#include "core/windows/Container.h"
#include "sums_distances/ui/CollegamentoStatistiche.h"
#include "sums_distances/ui/Statistiche.h"

void registraStatistiche(Container &container)
{
    container.registraFinestra(QStringLiteral("Statistiche"),
                               QStringLiteral("Modulo somma e distanza"), [&container] {
                                   auto *finestra = new Statistiche;
                                   collegaStatistiche(*finestra, *container.pannello());
                                   return finestra;
                               });
}
