// A vehicle number of the example's tests: from 000001 with the end 000002, held there, so that
// it gives ABC123452DE000002 once and then no value.
#pragma once

#include <DaxBase.h>

inline TEXT_CARVIN_PAR* HeldVehicleNumber() {
    auto* vin = new TEXT_CARVIN_PAR;
    vin->m_nElementType = static_cast<int>(TextElementKind::VehicleNumber);
    vin->m_wstrFixEightChar = L"ABC12345";
    vin->m_wstrFixTenElevenChar = L"DE";
    vin->m_nTextCarSnWidth = vin->m_nDrawCarSnTextWidth = 6;
    vin->m_bLeadZero = 0;
    vin->m_csCurCarSn = L"000001";
    vin->m_csEndCarSn = L"000002";
    vin->m_bCarSnStopAtEnd = vin->m_bCarHoldAtEnd = 1;
    return vin;
}
