// A report list in a real top-level window whose parent records the list's three messages.
#pragma once

#include <DaxBase.h>
#include <gtest/gtest.h>

#include "support/CStringPrint.h"

#include <string>
#include <vector>

// What the parent heard: "checked(row,mouse message)", "sorted(column,ascending)", "edited(row,column)".
class CReportParent : public CWnd {
public:
    std::vector<std::wstring> heard;
    std::wstring Heard() const;  // all of it, one line each

protected:
    afx_msg LRESULT OnChecked(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSorted(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEdited(WPARAM wParam, LPARAM lParam);
    void Note(const wchar_t* what, WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class ReportTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rows of texts, one string per row with the cells separated by "|".
    void Fill(std::initializer_list<const wchar_t*> rows);
    std::wstring Column(int column) const;  // the column's texts, joined by " "
    CPoint CellPoint(int row, int column);  // inside the cell's label, in the list's client area
    CPoint CheckBoxPoint(int row);
    // In the list's client area. Clicks on the same header with nth 0 and 1 land far enough
    // apart never to make a double click, however slow the machine.
    CPoint HeaderPoint(int column, int nth = 0);

    CReportParent parent;
    CReportCtrl list;
};
