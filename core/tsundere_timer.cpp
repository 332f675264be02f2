#include "core/tsundere_timer.h"
