#pragma once

#include "headless/script_runner.h"

// Installs the game's in-process Java side for a headless run and gives it the script's `answer`
// and `reward` commands. Call before the script runs; the side stays for the rest of the process.
void wireRunnerJavaSide(headless::RunnerHooks& hooks);
