// SriVVtagPointF: the typed property of a vector of vectors of tagPOINTF (code 14), the one
// typed property that a host may create itself.
//
// Stored as the outer count, then each inner count and its points. Reading replaces the whole
// vector; each inner vector's points are copied as one block. The property never owns the
// vector, which must outlive it. Failure as for every vector (SriBase.h, SriFile.h): the
// status is set and the vector left empty.
#pragma once

#include "serialization/SriBase.h"

#include <vector>

class AFX_EXT_CLASS SriVVtagPointF : public SriBase {
public:
    explicit SriVVtagPointF(std::vector<std::vector<tagPOINTF>>* field);
    ~SriVVtagPointF() override;

protected:
    void Save(bool bKeyMode, SriFile* pFile) override;
    void Read(bool bKeyMode, SriFile* pFile) override;

private:
    std::vector<std::vector<tagPOINTF>>* m_pField;
};
