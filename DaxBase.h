// DaxBase: the base library of a laser-marking design editor.
//
// The one header a host includes. It brings the MFC layer's headers and every exported class
// of the library.
#pragma once

#include <afx.h>

#include "common/IniFile.h"
#include "common/Lang.h"
#include "common/RunLog.h"
#include "common/Startup.h"

#include "serialization/SriBase.h"
#include "serialization/SerialRecords.h"
#include "serialization/SriFile.h"
#include "serialization/SriVVtagPointF.h"

#include "drawing/ArrayRecords.h"
#include "drawing/BaseDoc.h"
#include "drawing/BaseShape.h"
#include "drawing/CodebarPar.h"
#include "drawing/DocParam.h"
#include "drawing/DrawPar.h"
#include "drawing/FillRecords.h"
#include "drawing/MarkData.h"
#include "drawing/PenPar.h"
#include "drawing/PenParsInfo.h"
#include "drawing/PicturePar.h"
#include "drawing/PreviewParam.h"
#include "drawing/ScrewPar.h"
#include "drawing/ShapeKind.h"
#include "drawing/TextRecords.h"
#include "drawing/VarAdv.h"

#include "common/ProtectedText.h"

#include "device/BaseMarkMgr.h"
#include "device/DevPar.h"
#include "device/ParaMgr.h"
#include "device/QrxPar.h"

#include "vartext/TextCarVinPar.h"
#include "vartext/TextComPar.h"
#include "vartext/TextDatePar.h"
#include "vartext/TextElement.h"
#include "vartext/TextFilesPar.h"
#include "vartext/TextFixedPar.h"
#include "vartext/TextKeyboardPar.h"
#include "vartext/TextSnPar.h"
#include "vartext/TextSqlPar.h"
#include "vartext/TextTcpIpPar.h"
#include "vartext/TextTimePar.h"
#include "vartext/TextTxtPar.h"
#include "vartext/VarTextPar.h"
#include "vartext/transports/DBAbstract.h"
#include "vartext/transports/AsnComm.h"
#include "vartext/transports/TcpConnect.h"
#include "vartext/transports/WSocket.h"

#include "ui/AdvTracker.h"
#include "ui/BaseFrame.h"
#include "ui/BaseShortCutMgr.h"
#include "ui/DaxColorButton.h"
#include "ui/DlgRTSBase.h"
#include "ui/NumSpinCtrl.h"
#include "ui/UIColorDialog.h"
#include "ui/UiFunctions.h"
#include "ui/BaseTool.h"
#include "ui/BaseView.h"
#include "ui/CustWnd.h"
#include "ui/PickTool.h"
#include "ui/ReportCtrl.h"
