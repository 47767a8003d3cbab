// The variable-text records: the keys each stores with their defaults, and a round trip with
// every stored field changed, in both key modes, worked out by hand from the record format.
#include "drawing/RecordCases.h"
#include "drawing/VarAdvCase.h"

#include <DaxBase.h>

#include <gtest/gtest.h>

#include <array>
#include <tuple>

namespace {

using W = std::wstring;

std::string StoredTexts(const std::vector<W>& texts) {
    std::string out = I32(35) + I32(static_cast<std::int32_t>(texts.size()));
    for (const W& t : texts)
        out += I32(static_cast<std::int32_t>(t.size())) +
               std::string(reinterpret_cast<const char*>(t.data()), 2 * t.size());
    return out;
}

// A vector of times keeps only the time of day: hour, minute, second.
std::string StoredTimes(std::initializer_list<std::array<int, 3>> times) {
    std::string out = I32(56) + I32(static_cast<std::int32_t>(times.size()));
    for (const auto& t : times) out += I32(t[0]) + I32(t[1]) + I32(t[2]);
    return out;
}

CTime Today(int hour, int minute, int second) {
    const CTime now = CTime::GetCurrentTime();
    return CTime(now.GetYear(), now.GetMonth(), now.GetDay(), hour, minute, second);
}

// The three keys every element kind stores first.
template <class R>
CaseOf<R> ElementCase(const char* name) {
    const RecordCase adv = VarAdvCase();
    return CaseOf<R>(name)
        .Row(
            "m_bLeadZero", [](bool) { return Stored(1); }, [](bool) { return Stored(0); },
            [](R& r) { r.m_bLeadZero = 0; })
        .Row(
            "m_nElementType", [](bool) { return Stored(0); }, [](bool) { return Stored(7); },
            [](R& r) { r.m_nElementType = 7; })
        .Row(
            "m_varAdvPara", [adv](bool mode) { return adv.Expected(mode, false); },
            [adv](bool mode) { return adv.Expected(mode, true); },
            [adv](R& r) {
                for (const auto& row : adv.rows) row.change(r.m_varAdvPara);
            });
}

template <class R>
CaseOf<R>& Texts(CaseOf<R>& c, const char* key, std::vector<W> R::*field, std::vector<W> changed) {
    return c.Row(
        key, [](bool) { return StoredTexts({}); }, [changed](bool) { return StoredTexts(changed); },
        [field, changed](R& r) { r.*field = changed; });
}

RecordCase BaseCase() { return ElementCase<TEXT_ELEMENT>("TEXT_ELEMENT"); }

RecordCase FixedCase() {
    using R = TEXT_FIXED_PAR;
    return ElementCase<R>("TEXT_FIXED_PAR")
        .F("m_nTextType", &R::m_nTextType, 0, 2)
        .F("m_wstrTEXTTEXTPARText", &R::m_wstrTEXTTEXTPARText, W(), W(L"Lot 7 \u00e9"));
}

RecordCase DateCase() {
    using R = TEXT_DATE_PAR;
    auto c = ElementCase<R>("TEXT_DATE_PAR")
                 .F("m_nDateOffsetType", &R::m_nDateOffsetType, 0, 1)
                 .F("m_nOffset", &R::m_nOffset, 0, -3)
                 .F("m_nDateType", &R::m_nDateType, 0, 8)
                 .F("m_bUserDate", &R::m_bUserDate, 0, 1);
    Texts(c, "m_vUserYear", &R::m_vUserYear, {L"2026=Z"});
    Texts(c, "m_vUserMoon", &R::m_vUserMoon, {L"3=MAR", L"12=DEC"});
    Texts(c, "m_vUserDay", &R::m_vUserDay, {L" 1=A"});
    Texts(c, "m_vUserWeekDay", &R::m_vUserWeekDay, {L"07=SUN"});
    return Texts(c, "m_vUserWeek", &R::m_vUserWeek, {L"52=W", L""});
}

RecordCase TimeCase() {
    using R = TEXT_TIME_PAR;
    auto c = ElementCase<R>("TEXT_TIME_PAR")
                 .F("m_nTimeType", &R::m_nTimeType, 0, 4)
                 .F("m_nAmStart", &R::m_nAmStart, 0u, 8u)
                 .F("m_nPmStart", &R::m_nPmStart, 0u, 13u);
    Texts(c, "vTimeSectionlist", &R::vTimeSectionlist, {L"morning", L"day"});
    Texts(c, "vDefineChar", &R::vDefineChar, {L"A", L"B"});
    return c
        .Row(
            "vStartTime", [](bool) { return StoredTimes({}); },
            [](bool) {
                return StoredTimes({{8, 0, 0}, {12, 0, 0}});
            },
            [](R& r) {
                r.vStartTime = {Today(8, 0, 0), Today(12, 0, 0)};
            })
        .Row(
            "vEndTime", [](bool) { return StoredTimes({}); },
            [](bool) {
                return StoredTimes({{11, 59, 59}, {17, 0, 0}});
            },
            [](R& r) {
                r.vEndTime = {Today(11, 59, 59), Today(17, 0, 0)};
            });
}

// The texts stored from a working copy: the change goes to the copy, and after a Read the owner
// copies the stored text back.
template <class R>
CaseOf<R>& CopiedText(CaseOf<R>& c, const char* key, CString R::*field, const wchar_t* changed) {
    return c.Row(
        key, [](bool) { return Stored(W()); }, [changed](bool) { return Stored(W(changed)); },
        [field, changed](R& r) { r.*field = changed; });
}

RecordCase FilesCase() {
    using R = TEXT_FILES_PAR;
    auto c = ElementCase<R>("TEXT_FILES_PAR").F("m_nTextType_TEXT_FILES_PAR", &R::m_nTextType, 0, 1);
    Texts(c, "m_vwTextLines_TEXT_FILES_PAR", &R::m_vwTextLines, {L"A", L"", L"é 中"});
    CopiedText(c, "m_wFileName_TEXT_FILES_PAR", &R::m_csFileName, L"C:\\lots\\a.xls");
    c.F("m_iTextLine_TEXT_FILES_PAR", &R::m_iTextLine, 0u, 4000000000u)
        .F("m_iTextadd_TEXT_FILES_PAR", &R::m_iTextadd, 0, -2);
    CopiedText(c, "m_wsListName_TEXT_FILES_PAR", &R::m_csListName, L"Sheet2");
    c.F("m_iListNum_TEXT_FILES_PAR", &R::m_iListNum, 0u, 3u)
        .F("m_bAutoReset_TEXT_FILES_PAR", &R::m_bAutoReset, 0, 1)
        .F("m_bReadAll_TEXT_FILES_PAR", &R::m_bReadAll, 0, 1);
    CopiedText(c, "m_wstrCurrentRec_TEXT_FILES_PAR", &R::m_csCurrentRec, L"100%");
    return c.F("m_bFileEnd_TEXT_FILES_PAR", &R::m_bFileEnd, 0, 1)
        .F("m_nLineNoBack_TEXT_FILES_PAR", &R::m_nLineNoBack, 0, 7)
        .Row(
            "m_bLastLine_TEXT_FILES_PAR", [](bool) { return Stored(false); },
            [](bool) { return Stored(true); }, [](R& r) { r.m_bLastLine = true; })
        .F("m_bReadReal_TEXT_FILES_PAR", &R::m_bReadReal, 0, 1)
        .AfterRead([](R& r) {
            r.m_csFileName = r.m_wFileName.c_str();
            r.m_csListName = r.m_wsListName.c_str();
            r.m_csCurrentRec = r.m_wstrCurrentRec.c_str();
        });
}

// The text-file element stores its working texts through their wide copies, under keys that
// do not all say what they hold.
RecordCase TextTxtCase() {
    using R = TEXTTXT_PAR;
    auto text = [](const char* key, CString R::*field, const wchar_t* changed) {
        return std::make_tuple(key, field, W(changed));
    };
    auto c = ElementCase<R>("TEXTTXT_PAR")
                 .F("TEXTTXT_PAR_m_nTxtType", &R::m_nTxtType, 0, 3)
                 .F("TEXTTXT_PAR_m_iTextLine", &R::m_iTextLine, 0u, 12u)
                 .F("TEXTTXT_PAR_m_iTextadd", &R::m_iTextadd, 0u, 2u)
                 .F("TEXTTXT_PAR_m_iListNum", &R::m_iListNum, 0u, 4u)
                 .F("TEXTTXT_PAR_m_bAutoReset", &R::m_bAutoReset, 0, 1)
                 .F("TEXTTXT_PAR_m_bReadAll", &R::m_bReadAll, 0, 1)
                 .F("TEXTTXT_PAR_m_bFileEnd", &R::m_bFileEnd, 0, 1)
                 .F("TEXTTXT_PAR_m_nLineNoBack", &R::m_nLineNoBack, 0, 7)
                 .F("TEXTTXT_PAR_m_ReadReal", &R::m_ReadReal, 0, 1);
    for (auto [key, field, changed] :
         {text("TEXTTXT_PAR_m_wsText", &R::m_csText, L"A\r\nB\r\n"),
          text("TEXTTXT_PAR_m_wsFileName", &R::m_csFileName, L"C:\\data\\b\u00e9.xls"),
          text("TEXTTXT_PAR_m_nLimitMarkCount", &R::m_csLimitMarkCount, L"100"),
          text("TEXTTXT_PAR_m_nTextWidth", &R::m_csCurrentRec, L"B")}) {
        c.Row(
            key, [](bool) { return Stored(W()); }, [changed](bool) { return Stored(changed); },
            [field, changed](R& r) { r.*field = changed.c_str(); });
    }
    return c.AfterRead([](R& r) {
        r.m_csText = r.m_wsText.c_str();
        r.m_csFileName = r.m_wsFileName.c_str();
        r.m_csLimitMarkCount = r.m_wsLimitMarkCount.c_str();
        r.m_csCurrentRec = r.m_wsCurrentRec.c_str();
    });
}

// The database element stores its working texts through wide copies; the password only in
// its protected form, so a value that this user opens is stored as it stands.
RecordCase SqlCase() {
    using R = TEXT_SQL_PAR;
    static const CString protectedPassword = ProtectText(L"pw");
    auto c = ElementCase<R>("TEXT_SQL_PAR");
    CopiedText(c, "m_wstrSqlDriver", &R::m_csSqlDriver, L"SQLite3");
    CopiedText(c, "m_wstrDateSoure", &R::m_csDataSource, L"Lots;A");
    CopiedText(c, "m_wstrDatabase", &R::m_csDatabase, L"\u6279\u6B21");
    CopiedText(c, "m_wstrUserID", &R::m_csUserID, L"op");
    CopiedText(c, "m_wstrUserPwd", &R::m_csUserPwd, protectedPassword.GetString());
    CopiedText(c, "m_wstrSqlCmd", &R::m_csSqlCmd, L"SELECT sn FROM lots WHERE v LIKE '%5'");
    CopiedText(c, "m_wstrCurrentRec_SQL", &R::m_csCurrentRec, L"A-17");
    return c.F("m_nLineNo", &R::m_nLineNo, 0, 12)
        .F("m_nIncrement", &R::m_nIncrement, 0, -2)
        .F("m_bAutoReset", &R::m_bAutoReset, 0, 1)
        .F("m_bReadAll", &R::m_bReadAll, 0, 1)
        .F("m_nLineNoBack", &R::m_nLineNoBack, 0, 9)
        .F("m_nSelectCount", &R::m_nSelectCount, 0, 3)
        .F("m_nSelectInterval", &R::m_nSelectInterval, 0, 250)
        .AfterRead([](R& r) {
            r.m_csSqlDriver = r.m_wstrSqlDriver.c_str();
            r.m_csDataSource = r.m_wstrDateSoure.c_str();
            r.m_csDatabase = r.m_wstrDatabase.c_str();
            r.m_csUserID = r.m_wstrUserID.c_str();
            r.m_csUserPwd = r.m_wstrUserPwd.c_str();
            r.m_csSqlCmd = r.m_wstrSqlCmd.c_str();
            r.m_csCurrentRec = r.m_wstrCurrentRec_SQL.c_str();
        });
}

std::string StoredULongLong(unsigned long long v) { return I32(50) + LE(v); }

RecordCase KeyboardCase() {
    using R = TEXT_KEYBOARD_PAR;
    auto c = ElementCase<R>("TEXT_KEYBOARD_PAR");
    CopiedText(c, "m_wstrTip", &R::m_csTip, L"Scan \u96F6\u4EF6");
    c.F("m_bFix", &R::m_bFix, 0, 1).F("m_iTxtNum", &R::m_iTxtNum, 10, 6).F("m_bSetPen", &R::m_bSetPen, 0, 1);
    // The pen parameter's working copy has a default of its own, which the stored copy takes.
    c.Row(
        "m_wstrPenPara", [](bool) { return Stored(W(L"PEN0.POWER")); },
        [](bool) { return Stored(W(L"PEN2.FREQ")); }, [](R& r) { r.m_csPenPara = L"PEN2.FREQ"; });
    CopiedText(c, "m_wstrCurrentRec_KEY", &R::m_csCurrentRec, L"SN-0042");
    return c.F("m_iPortNum", &R::m_iPortNum, 0, 2)
        .F("m_bMinValue", &R::m_bMinValue, 0, 1)
        .F("m_bMaxValue", &R::m_bMaxValue, 0, 1)
        .Row(
            "m_ulMinValue", [](bool) { return StoredULongLong(0); },
            [](bool) { return StoredULongLong(5000000000ull); }, [](R& r) { r.m_ulMinValue = 5000000000ull; })
        .Row(
            "m_ulMaxValue", [](bool) { return StoredULongLong(999999999999ull); },
            [](bool) { return StoredULongLong(~0ull); }, [](R& r) { r.m_ulMaxValue = ~0ull; })
        .AfterRead([](R& r) {
            r.m_csTip = r.m_wstrTip.c_str();
            r.m_csPenPara = r.m_wstrPenPara.c_str();
            r.m_csCurrentRec = r.m_wstrCurrentRec_KEY.c_str();
        });
}

// A long is stored with its own type code; both builds give it 32 bits.
template <class R>
CaseOf<R>& Long(CaseOf<R>& c, const char* key, long R::*field, long byDefault, long changed) {
    return c.Row(
        key, [byDefault](bool) { return I32(3) + LE(byDefault); },
        [changed](bool) { return I32(3) + LE(changed); }, [field, changed](R& r) { r.*field = changed; });
}

// The command is the owner's to keep in step with its stored copy; the current text is written
// from the working copy.
RecordCase TcpIpCase() {
    using R = TEXT_TCPIP_PAR;
    auto c = ElementCase<R>("TEXT_TCPIP_PAR")
                 .F("m_wstrCmd_TCPIP", &R::m_wstrCmd_TCPIP, W(), W(L"GET 5%s"))
                 .F("m_nPort", &R::m_nPort, 0, 50123);
    Long(c, "m_dwIPAdress", &R::m_dwIPAdress, 0, static_cast<long>(0xC0A80001u));
    CopiedText(c, "m_wstrCurrentRec_TCPIP", &R::m_csCurrentRec, L"SN-0042 \u00e9");
    Long(c, "m_iConnectTimerout", &R::m_iConnectTimerout, 1000, 250);
    Long(c, "m_iSendTimerout", &R::m_iSendTimerout, 1000, 3000);
    Long(c, "m_iReceiveTimerout", &R::m_iReceiveTimerout, 1000, 500);
    return c.AfterRead([](R& r) { r.m_csCurrentRec = r.m_wstrCurrentRec_TCPIP.c_str(); });
}

RecordCase ComCase() {
    using R = TEXT_COM_PAR;
    auto c = ElementCase<R>("TEXT_COM_PAR")
                 .F("m_nPort", &R::m_nPort, 0, 12)
                 .F("m_nBaudRate", &R::m_nBaudRate, 0, 115200)
                 .F("m_nByteSize", &R::m_nByteSize, 0, 7)
                 .F("m_nParity", &R::m_nParity, 0, 2)
                 .F("m_nStopBits", &R::m_nStopBits, 0, 2);
    CopiedText(c, "m_wstrCmd", &R::m_csCmd, L"READ\r");
    CopiedText(c, "m_wstrCurrentRec_TXTCOM", &R::m_csCurrentRec, L"100%d");
    return c.F("m_check_part_show", &R::m_check_part_show, 0, 1)
        .F("m_part_show_start", &R::m_part_show_start, 0, 2)
        .F("m_part_show_end", &R::m_part_show_end, 0, 5)
        .F("m_check_com_sync", &R::m_check_com_sync, 0, 1)
        .F("m_bCheckAddLineFeed", &R::m_bCheckAddLineFeed, 0, 1)
        .AfterRead([](R& r) {
            r.m_csCmd = r.m_wstrCmd.c_str();
            r.m_csCurrentRec = r.m_wstrCurrentRec_TXTCOM.c_str();
        });
}

RecordCase VarTextCase() {
    using R = VARTEXT_PAR;
    return CaseOf<R>("VARTEXT_PAR")
        .F("bEnabled", &R::bEnabled, 0, 1)
        .F("bTextCenterDistance", &R::bTextCenterDistance, 0, 1)
        .F("fTextDistance", &R::fTextDistance, 1.0f, 2.5f);
}

class StoredRecord : public testing::TestWithParam<RecordCase> {};

TEST_P(StoredRecord, StoresItsKeysWithTheirDefaults) { ExpectDefaultsStored(GetParam()); }

TEST_P(StoredRecord, EveryChangedFieldSurvivesARoundTrip) { ExpectChangedFieldsRoundTrip(GetParam()); }

INSTANTIATE_TEST_SUITE_P(VarText, StoredRecord,
                         testing::Values(BaseCase(), FixedCase(), DateCase(), TimeCase(), FilesCase(),
                                         TextTxtCase(), TcpIpCase(), ComCase(), VarTextCase()),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(DeviceText, StoredRecord, testing::Values(SqlCase(), KeyboardCase()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
