#include <afxcoll.h>

IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrList, CObject)

// Elements are read one by one, so a damaged count ends in endOfFile rather than in an
// allocation of whatever it claims.
void CObList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD_PTR>(GetCount()));
        for (POSITION pos = GetHeadPosition(); pos;) ar << GetNext(pos);
        return;
    }
    for (DWORD_PTR n = ar.ReadCount(); n > 0; --n) {
        CObject* element;
        ar >> element;
        AddTail(element);
    }
}
