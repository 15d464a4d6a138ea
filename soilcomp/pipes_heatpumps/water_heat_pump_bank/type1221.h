// The type routine of the heat pump bank with two rating sets, as the kernel calls it.
#pragma once

extern "C" void TYPE1221(void);
