#include "spy_numbers/ui/RegistraSpia.h"

#include "core/SharedState.h"
#include "core/ui/MainWindow.h"
#include "spy_numbers/ui/FormSelezione.h"
#include "spy_numbers/ui/NumeroSpiaSelezionati.h"

namespace spy_numbers::ui {

QWidget *creaNumeroSpiaSelezionati(core::ui::MainWindow &principale)
{
    return new NumeroSpiaSelezionati(principale);
}

QWidget *creaFormSelezione(core::ui::MainWindow &principale)
{
    return new FormSelezione(principale, principale.stato().tabelle);
}

} // namespace spy_numbers::ui
