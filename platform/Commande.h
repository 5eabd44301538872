#pragma once
// Starting another program without a shell: an argument list, never a
// command line, so that no text from data is ever parsed as one.
#include <string>
#include <vector>

namespace platform {

// Runs the arguments (argv[0] looked up on PATH) without a shell; waits and
// answers the exit status when AAttendre, else 0 once started; -1 when it
// could not start.
int ExecuterCommande(const std::vector<std::string>& AArguments, bool AAttendre);

}  // namespace platform
