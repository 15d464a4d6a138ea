// The buried pipe pair's type routine as the kernel calls it.
#pragma once

extern "C" void TYPE951(void);
