// The example's marking device: it marks nothing, but writes each text it is asked to mark as
// a line of marked.txt beside the executable, so that a run can be checked afterwards.
//
// DoMark takes the texts of one piece through its user pointer, a std::vector<CString>. The
// frame owns the manager (the host hands it over before the frame's window is made).
#pragma once

#include <DaxBase.h>

class CMarkManager : public CBaseMarkMgr {
public:
    // True when every text reached the file.
    bool DoMark(const std::vector<tagDevDocs>& docs, const tagMarkCtlData* ctl, void* user,
                bool preview) override;
};
