// Shared set-up of every fuzz target: the engine's Info lines stay off the console. The readers'
// warnings about hostile input still go to stderr; scripts/fuzz drops them with libFuzzer's
// -close_fd_mask=2, which keeps libFuzzer's and the sanitizers' reports on a copy of stderr.
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::SetQuiet(true);
    return 0;
}
