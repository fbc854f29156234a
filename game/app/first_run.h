#pragma once

// On the first launch (the bool "First_Time" reads false) stores the default settings: sound and
// music on, and clothing items 1, 2, 3, 5, 7 and 9 of every category available. Each write is
// flushed on its own. Later launches write nothing.
void Write_First_Run_Defaults();
