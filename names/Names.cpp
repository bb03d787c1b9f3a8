#include "names/Names.h"
