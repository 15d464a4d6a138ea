// Conductances and capacities of the local radial networks (per storage layer) and of the global
// r-z mesh.
#pragma once

namespace soilcomp::dst {

// GFRR, CINR, CRTOT and the time scale of the local transients TSCALE.
void LOCCON();

// The fluid-to-first-cell conductance GFRR(2, l) of every storage layer for the current RMPIPE.
void fluidConductances();

// Face areas, conductances GFR and GFZ, and CIN turned from volumetric into inverse cell heat
// capacities. The outer border and the bottom carry no flow.
void GLOCON();

}  // namespace soilcomp::dst
