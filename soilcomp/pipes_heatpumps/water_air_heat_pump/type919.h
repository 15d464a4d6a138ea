// The water-to-air heat pump's type routine as the kernel calls it.
#pragma once

extern "C" void TYPE919(void);
