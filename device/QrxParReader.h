// Reading one device parameter set from its section of config\QrxPar.cfg. Internal to the library:
// the parameter manager calls ReadQrxPar once for each set at start-up.
//
// Every key has a built-in default: a missing file, section or key, or a value that is no
// number, never fails and is never reported. The readers only read: they write nothing to the
// file objects they are given, and the lens correction file that a set names is opened, read and
// discarded without being written back.
// Threads: the thread that creates the main frame; no lock.
#pragma once

#include <afx.h>

#include <string>
#include <vector>

#include "common/IniFile.h"
#include "device/QrxPar.h"

// Fills the set from the section, then its lens part from the correction file when
// LEN_ENABLECORFILE is not 0, and writes "corfile=<COR_FILENAME>" to the run log.
void ReadQrxPar(CIniFile& ini, const CString& section, tagQrxPar& par);

// The mark-control part: ports and levels, the alarms, fly marking, red light, the axis of number
// 0 and the stop messages.
void ReadCtrlPar(CIniFile& ini, const CString& section, tagCtrlPar& par);
// The sixteen alarms from nine comma-separated lists. A piece that is missing, holds no number or
// one beyond the range of int leaves its field as it was.
void ReadLaserAlarmPars(CIniFile& ini, const CString& section, tagIoPar& par);
void ReadFlyPar(CIniFile& ini, const CString& section, tagFlyPar& par);
void ReadRedPar(CIniFile& ini, const CString& section, tagRedPar& par);
// Keys of the axis are the stems followed by the axis number: EAX_ENABLE0 for axis 0.
void ReadAxisPar(CIniFile& ini, const CString& section, int axis, tagAxisPar& par);

// The pieces of text between the matches of the regular expression pattern, as the standard
// token iterator yields them: adjacent matches give an empty piece, a trailing match gives none.
std::vector<std::string> SplitByRegex(const std::string& text, const std::string& pattern);
