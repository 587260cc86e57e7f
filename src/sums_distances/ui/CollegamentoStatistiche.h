#pragma once

class Container;
class Statistiche;

// Connects the analysis window to the main window: "ELABORAZIONE" and
// "PREVISIONI IN CORSO" read the selection panel, run the engine on the shared
// draw store and show what it found; the case views open the squaring viewer
// and the outcome chronology; the report and the print title of the forecasts
// in play read the main window's state.
void collegaStatistiche(Statistiche &finestra, Container &container);
