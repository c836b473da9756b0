// Registers the home screen and its pages, rows and cards under the names its layout uses.
#pragma once

void RegisterHomeScreen();
