#include "MarkCycle.h"

#include "TextShape.h"

namespace {

std::vector<TEXT_SN_PAR*> SerialNumbers(CTextShape& text) {
    std::vector<TEXT_SN_PAR*> numbers;
    for (TEXT_ELEMENT* element : text.m_VarText.vecTextElement)
        if (auto* sn = dynamic_cast<TEXT_SN_PAR*>(element)) numbers.push_back(sn);
    return numbers;
}

// Every element goes to the string that was really marked: its newest history entry (a reset
// adds one too), or the one before it when this piece was not marked.
void Sync(CTextShape& text, bool marked) {
    for (TEXT_ELEMENT* element : text.m_VarText.vecTextElement) {
        const int newest = element->m_nSentBase + static_cast<int>(element->m_vSentString.size()) - 1;
        element->SyncAfterMark(marked ? newest : newest - 1);
    }
}

}  // namespace

void StartHistory(CTextShape& text) {
    for (TEXT_SN_PAR* sn : SerialNumbers(text)) {
        sn->ClearVector();
        sn->AddSentStringToVec(sn->m_csCurSn);
    }
}

std::vector<CString> MarkPiece(CDrawingDoc& doc, CBaseMarkMgr& manager) {
    const std::vector<CTextShape*> texts = doc.TextShapes();

    // Every text is asked even after one has no value, so that all of them move together.
    bool haveValues = true;
    for (CTextShape* text : texts) haveValues = text->m_VarText.GotoNext() != 0 && haveValues;
    bool goAhead = haveValues;
    for (CTextShape* text : texts)
        for (TEXT_SN_PAR* sn : SerialNumbers(*text))
            if (goAhead && sn->SnResetJudge() == 0) goAhead = false;  // the operator said no

    std::vector<CString> marked;
    if (goAhead) {
        for (CTextShape* text : texts) marked.push_back(text->m_VarText.GetText(false));
        if (!manager.DoMark({}, nullptr, &marked, false)) marked.clear();
    }

    for (CTextShape* text : texts) {
        Sync(*text, !marked.empty());
        text->m_VarText.SaveCurVar();
    }
    for (std::size_t i = 0; i < marked.size(); ++i) texts[i]->m_csLastMarked = marked[i];
    if (!marked.empty()) doc.Changed();
    return marked;
}
