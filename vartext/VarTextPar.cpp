#include "vartext/VarTextPar.h"

VARTEXT_PAR::VARTEXT_PAR(const VARTEXT_PAR& other) : SriBase(other) { Copy(other); }

VARTEXT_PAR& VARTEXT_PAR::operator=(const VARTEXT_PAR& other) {
    if (this != &other) Copy(other);
    return *this;
}

// The elements belong to whoever calls DeleteAllItems: copies share them.
VARTEXT_PAR::~VARTEXT_PAR() = default;

CString VARTEXT_PAR::GetText(bool bPreview) const {
    CString text;
    for (TEXT_ELEMENT* element : vecTextElement) {
        const bool asksDevice = element->IsKind(TextElementKind::TcpIp) ||
                                element->IsKind(TextElementKind::SerialPort) ||
                                element->IsKind(TextElementKind::Keyboard);
        text += bPreview && asksDevice ? CString(L"TEXT") : element->GetText();
    }
    return text;
}

int VARTEXT_PAR::GotoNext() {
    int result = 1;
    for (TEXT_ELEMENT* element : vecTextElement) result &= element->GotoNext();
    return result;
}

void VARTEXT_PAR::DeleteAllItems() {
    for (TEXT_ELEMENT* element : vecTextElement) delete element;
    vecTextElement.clear();
}

int VARTEXT_PAR::Equal(VARTEXT_PAR* p) const {
    return bEnabled == p->bEnabled && bTextCenterDistance == p->bTextCenterDistance &&
           fTextDistance == p->fTextDistance && vecTextElement.size() == p->vecTextElement.size();
}

void VARTEXT_PAR::Copy(const VARTEXT_PAR& other) {
    bEnabled = other.bEnabled;
    bTextCenterDistance = other.bTextCenterDistance;
    fTextDistance = other.fTextDistance;
    vecTextElement = other.vecTextElement;
}

void VARTEXT_PAR::Clone(const VARTEXT_PAR& other) {
    bEnabled = other.bEnabled;
    bTextCenterDistance = other.bTextCenterDistance;
    fTextDistance = other.fTextDistance;
    std::vector<TEXT_ELEMENT*> clones;
    clones.reserve(other.vecTextElement.size());
    for (TEXT_ELEMENT* element : other.vecTextElement) clones.push_back(element->Clone());
    vecTextElement = std::move(clones);
}

void VARTEXT_PAR::AddAllProp(bool) {
    AddProp("bEnabled", &bEnabled);
    AddProp("bTextCenterDistance", &bTextCenterDistance);
    AddProp("fTextDistance", &fTextDistance);
}
