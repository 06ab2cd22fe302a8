#pragma once
// The display form of currency amounts lives on the coin pop-up: Coin::FormatValue and Coin::GetSuffix.
#include "level/obstacles/Coin.h"
