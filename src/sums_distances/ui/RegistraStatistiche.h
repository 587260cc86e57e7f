#pragma once

class Container;

// Makes the main window able to open the sums and distances analysis window
// and the viewers its case views fill.
void registraStatistiche(Container &container);
