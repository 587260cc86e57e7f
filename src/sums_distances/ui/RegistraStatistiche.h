#pragma once

class Container;

// Makes the main window able to open the sums and distances analysis window.
void registraStatistiche(Container &container);
