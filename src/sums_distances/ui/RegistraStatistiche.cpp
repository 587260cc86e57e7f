#include "sums_distances/ui/RegistraStatistiche.h"

#include "core/windows/Container.h"
#include "sums_distances/ui/Statistiche.h"

void registraStatistiche(Container &container)
{
    container.registraFinestra(QStringLiteral("Statistiche"),
                               QStringLiteral("Modulo somma e distanza"),
                               [] { return new Statistiche; });
}
