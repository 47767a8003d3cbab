// The window layer: the application object and its message loop, windows and message maps,
// command routing, device contexts and GDI objects, documents and document templates, menus,
// buttons and dialogs.
//
// Call the window classes from the thread that runs the user interface: windows, handle maps
// and temporary objects belong to the thread that made them.
#pragma once

#include "afx.h"
#include "afxcoll.h"
#include "atltypes.h"
#include "daxmfc/CmdTarget.h"
#include "daxmfc/CmdUI.h"
#include "daxmfc/WinApp.h"
#include "daxmfc/Wnd.h"
#include "daxmfc/MsgMap.h"
#include "daxmfc/ScrollBar.h"
#include "daxmfc/Gdi.h"
#include "daxmfc/Palette.h"
#include "daxmfc/DC.h"
#include "daxmfc/DocTemplate.h"
#include "daxmfc/Document.h"
#include "daxmfc/Frame.h"
#include "daxmfc/MDI.h"
#include "daxmfc/View.h"
#include "daxmfc/ExtensionModule.h"
#include "daxmfc/Menu.h"
#include "daxmfc/Button.h"
#include "daxmfc/DataExchange.h"
#include "daxmfc/Dialog.h"
#include "daxmfc/Edit.h"
