#pragma once

#include "sums_distances/CronologiaEsiti.h"

#include <vector>

class FrmEvoluzione;

// The outcome chronology of a case, as the window FrmEvoluzione shows it.
namespace statistiche {

// The head row of the case (draw, date, both wheel codes), then one row per
// event: colpo, wheel, how many forecast numbers, the wheel's five numbers
// with the ambata green or the forecast numbers in the colour of their count.
void riempiCronologia(FrmEvoluzione &finestra, const sommedistanze::CasoSommeDistanze &caso,
                      const std::vector<sommedistanze::EventoCronologia> &eventi);

} // namespace statistiche
