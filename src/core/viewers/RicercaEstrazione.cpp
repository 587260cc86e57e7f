#include "core/viewers/RicercaEstrazione.h"

#include "core/ArchivioEstrazioni.h"
#include "core/VbText.h"

#include <algorithm>

namespace core::viewers {

std::optional<int> cercaData(const ArchivioEstrazioni &archivio, std::string_view data, int ultima)
{
    const int fine = std::min(ultima, archivio.numeroEstrazioni());
    for (int d = 1; d <= fine; ++d)
        if (archivio.data(d) == data)
            return d;
    return std::nullopt;
}

std::optional<int> cercaDataNegliIndici(const ArchivioEstrazioni &archivio, std::string_view data)
{
    for (int i = 1; i <= archivio.numeroIndici(); ++i) {
        const int d = archivio.indice(i);
        if (d >= 1 && d <= archivio.numeroEstrazioni() && archivio.data(d) == data)
            return d;
    }
    return std::nullopt;
}

std::optional<int> leggiIndiceEstrazione(std::string_view risposta, int ultima)
{
    const std::optional<std::int16_t> valore = vbtext::toInt16(risposta);
    if (!valore || *valore < 1 || *valore > ultima)
        return std::nullopt;
    return int{*valore};
}

} // namespace core::viewers
