// Reading and writing tagDrawPar, the drawing-view settings of section [DRAWPAR] of
// config\ZovAZA.cfg. Internal to the library: the steps of CParaMgr::LoadConfig and
// CParaMgr::SaveConfig. Nothing fails: a missing key gives its default.
#pragma once

#include "drawing/DrawPar.h"

class CIniFile;

void ReadDrawPar(tagDrawPar& par, CIniFile* ini);
void WriteDrawPar(const tagDrawPar& par, CIniFile* ini);
