#pragma once

class SelectionPanel;
class Statistiche;

// Connects the analysis window's runs to the main window's selection panel:
// "ELABORAZIONE" and "PREVISIONI IN CORSO" read the selection, run the engine
// on the shared draw store and show what it found.
void collegaStatistiche(Statistiche &finestra, SelectionPanel &pannello);
