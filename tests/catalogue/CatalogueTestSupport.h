#pragma once
// Helpers shared by the catalogue tests: a private temporary folder for real files (support/TempFolder.h), and a
// code page that stays set for one test only (support/ScopedCodePage.h).

#include "support/ScopedCodePage.h"
#include "support/TempFolder.h"
