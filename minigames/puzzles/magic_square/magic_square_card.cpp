#include "minigames/puzzles/magic_square/magic_square_card.h"

// The card is fields only: the controller writes them at every deal.
