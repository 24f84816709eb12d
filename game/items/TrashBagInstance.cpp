#include "game/items/TrashBagInstance.h"

// Everything is in the header; the file keeps one source per class.
