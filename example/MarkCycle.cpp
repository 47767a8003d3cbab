#include "MarkCycle.h"

#include "TextShape.h"

namespace {

std::vector<TEXT_SN_PAR*> SerialNumbers(CTextShape& text) {
    std::vector<TEXT_SN_PAR*> numbers;
    for (TEXT_ELEMENT* element : text.m_VarText.vecTextElement)
        if (auto* sn = dynamic_cast<TEXT_SN_PAR*>(element)) numbers.push_back(sn);
    return numbers;
}

// The number of an element's newest history entry: the string it produced last.
int Newest(const TEXT_ELEMENT& element) {
    return element.m_nSentBase + static_cast<int>(element.m_vSentString.size()) - 1;
}

// The newest entry of every element of every text, in order.
std::vector<int> NewestEntries(const std::vector<CTextShape*>& texts) {
    std::vector<int> entries;
    for (CTextShape* text : texts)
        for (TEXT_ELEMENT* element : text->m_VarText.vecTextElement) entries.push_back(Newest(*element));
    return entries;
}

template <class Element>
std::vector<Element*> ElementsOf(const std::vector<CTextShape*>& texts) {
    std::vector<Element*> found;
    for (CTextShape* text : texts)
        for (TEXT_ELEMENT* element : text->m_VarText.vecTextElement)
            if (auto* e = dynamic_cast<Element*>(element)) found.push_back(e);
    return found;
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
    // What each element produced last before this piece: where it goes back to when the piece
    // is not marked. A step that produced nothing must not be undone.
    const std::vector<int> before = NewestEntries(texts);

    // Every text is asked even after one has no value, so that all of them move together. A
    // vehicle number held at its end has none: marking it again would repeat it. It raises its
    // end flag then, and never lowers it itself, so the flag is lowered first: raised after the
    // asking, it speaks of this piece.
    for (TEXT_CARVIN_PAR* vin : ElementsOf<TEXT_CARVIN_PAR>(texts)) vin->m_bCarSnEndReset = 0;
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

    // Every element takes the string that was really marked: this piece's, or the last one.
    const std::vector<int> after = NewestEntries(texts);
    std::size_t k = 0;
    for (CTextShape* text : texts) {
        for (TEXT_ELEMENT* element : text->m_VarText.vecTextElement) {
            if (!marked.empty()) {
                element->SyncAfterMark(after[k]);
            } else if (after[k] > before[k]) {
                element->SyncAfterMark(before[k]);
                // The history now ends with the string that failed; end it with the one that
                // was marked, so that another failure goes back to the same place.
                element->AddSentStringToVec(element->GetSentString(before[k]));
            }
            ++k;
        }
        text->m_VarText.SaveCurVar();
    }
    for (std::size_t i = 0; i < marked.size(); ++i) texts[i]->m_csLastMarked = marked[i];
    if (!marked.empty()) doc.Changed();
    return marked;
}

bool VehicleNumberHeldAtItsEnd(CDrawingDoc& doc) {
    for (TEXT_CARVIN_PAR* vin : ElementsOf<TEXT_CARVIN_PAR>(doc.TextShapes()))
        if (vin->m_bCarSnEndReset) return true;
    return false;
}
