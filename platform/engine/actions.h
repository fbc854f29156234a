#pragma once

// Every action kind the engine offers, for a single include in scene code.
#include "engine/action.h"
#include "engine/actions_composite.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
