#include "Assets/Kodlar/SayacPanel.h"
