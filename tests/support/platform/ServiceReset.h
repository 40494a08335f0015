#pragma once

namespace testing_support {

// Every local service back to its start state, with no queued completion left.
void ResetAllServices();

}  // namespace testing_support
