// The type routine of the borehole heat exchanger, as the kernel calls it (query-style).
#pragma once

extern "C" void ROZE246();
