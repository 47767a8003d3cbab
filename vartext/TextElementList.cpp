// The stored list of a variable text's elements: the code, a count, then each element's kind
// ahead of its record. Reading is the factory: the kind picks the class to create, and the
// element's own record (its "m_nElementType" included) is read into it.
#include "serialization/RecordVector.h"
#include "vartext/TextCarVinPar.h"
#include "vartext/TextComPar.h"
#include "vartext/TextDatePar.h"
#include "vartext/TextFilesPar.h"
#include "vartext/TextFixedPar.h"
#include "vartext/TextKeyboardPar.h"
#include "vartext/TextSnPar.h"
#include "vartext/TextSqlPar.h"
#include "vartext/TextTcpIpPar.h"
#include "vartext/TextTimePar.h"
#include "vartext/TextTxtPar.h"

#include <array>
#include <cstdint>
#include <memory>

namespace {

template <class Kind>
TEXT_ELEMENT* Make() {
    return new Kind;
}

// The class of each stored kind, in kind order.
constexpr std::array<TEXT_ELEMENT* (*)(), 12> kMakers = {
    Make<TEXT_FIXED_PAR>,    Make<TEXT_SN_PAR>,  Make<TEXT_DATE_PAR>, Make<TEXT_TIME_PAR>,
    Make<TEXT_TCPIP_PAR>,    Make<TEXT_COM_PAR>, Make<TEXT_SQL_PAR>,  Make<TEXT_FILES_PAR>,
    Make<TEXT_KEYBOARD_PAR>, Make<TEXTTXT_PAR>,  Make<TEXTTXT_PAR>,   Make<TEXT_CARVIN_PAR>,
};

// The fewest bytes of one stored element: its kind and an empty record "{}".
constexpr std::int64_t kMinElementBytes = 4 + 2;

class SriTEXTELEMENT : public SriBase {
public:
    explicit SriTEXTELEMENT(std::vector<TEXT_ELEMENT*>* field) : m_pField(field) {}

    void Save(bool keyMode, SriFile* file) override {
        WriteCode(*file, TypeCode::TextElementV);
        // A null entry has no kind and no record to store; the count says how many follow.
        std::int32_t count = 0;
        for (TEXT_ELEMENT* element : *m_pField) count += element ? 1 : 0;
        WriteInt32(*file, count);
        for (TEXT_ELEMENT* element : *m_pField) {
            if (!element) continue;
            WriteInt32(*file, element->m_nElementType);
            element->Save(keyMode, file);
        }
    }

    // A kind outside 0 to 11 stops the read: dropping the element, or guessing its
    // class, would change the text that is marked. An element whose record fails ends the
    // list as that read left it: the status ends the outer reads anyway, and building what a
    // damaged count claims beyond it would cost memory by the count, not by the bytes.
    void Read(bool keyMode, SriFile* file) override {
        std::vector<TEXT_ELEMENT*>& list = *m_pField;
        list.clear();
        std::int32_t count = 0;
        if (!SkipCode(*file) || !TakeCount(*file, kMinElementBytes, list.max_size(), count)) return;
        GuardAllocation(*file, [&] {
            for (std::int32_t i = 0; i < count && file->m_nStatus == SRI_OK; ++i) {
                std::uint32_t kind = 0;
                if (!TakeBytes(*file, &kind, sizeof kind)) break;
                if (kind >= kMakers.size()) {
                    file->m_nStatus = SRI_BAD_KIND;
                    break;
                }
                std::unique_ptr<TEXT_ELEMENT> element(kMakers[kind]());
                element->Read(keyMode, file);
                if (kind == static_cast<std::uint32_t>(TextElementKind::SerialNumber))
                    static_cast<TEXT_SN_PAR*>(element.get())->SetMtmReset();
                list.push_back(element.get());
                element.release();
            }
            return true;
        });
    }

private:
    std::vector<TEXT_ELEMENT*>* m_pField;
};

}  // namespace

void SriBase::AddProp(const char* name, std::vector<TEXT_ELEMENT*>* field) {
    Register<SriTEXTELEMENT>(name, field);
}
