// Diagnostic exports kept for compatibility; the program does not call them.
#include "zemcore.h"

#include <chrono>

extern "C" {

ZEMAPI int32_t TestDll(int32_t value)
{
    if (value != 0)
        return value;
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

ZEMAPI int32_t Test2Dll(void) { return 23; }

}
