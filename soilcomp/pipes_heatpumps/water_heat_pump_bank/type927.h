// The water-to-water heat pump bank's type routine as the kernel calls it.
#pragma once

extern "C" void TYPE927(void);
