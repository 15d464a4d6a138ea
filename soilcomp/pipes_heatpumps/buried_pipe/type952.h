// The buried pipe's type routine as the kernel calls it.
#pragma once

extern "C" void TYPE952(void);
