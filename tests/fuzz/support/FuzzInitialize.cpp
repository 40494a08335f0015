// Shared set-up of every fuzz target: a reader's warnings about hostile input stay off the console.
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::SetQuiet(true);
    return 0;
}
