#pragma once
// The kit: window, drawing, text, input, files, clock and random source.
#include "shell/kit/kit_draw.h"
#include "shell/kit/kit_file.h"
#include "shell/kit/kit_input.h"
#include "shell/kit/kit_key_input.h"
#include "shell/kit/kit_random.h"
#include "shell/kit/kit_system.h"
#include "shell/kit/kit_text.h"
#include "shell/kit/kit_time.h"
