// The moves of values between a page's members and its controls, found by
// their ids (the controls' objectNames). One CDataExchange is one pass in
// one direction; the page calls the DDX_ functions in its exchange order.
// When saving, the first edit that holds no integer stops the pass: the
// user is told "Please enter an integer.", the edit gets the focus with its
// text selected, and every later call of the pass does nothing. A pass that
// keeps what fails tells nothing and goes on: such an edit keeps its value.
#pragma once

#include "platform/win_types.h"

#include <QString>

class QWidget;

class CDataExchange {
public:
    enum Failures { kTellAndStop, kKeepWhatFails };
    CDataExchange(QWidget* pDlgWnd, bool bSaveAndValidate, Failures failures = kTellAndStop)
        : m_pDlgWnd(pDlgWnd), m_bSaveAndValidate(bSaveAndValidate), m_failures(failures)
    {
    }

    // The control with the id, remembered as the one a failure points at;
    // nullptr when the pass has failed or there is no such control.
    QWidget* PrepareCtrl(int nIDC);
    template <class T>
    T* PrepareCtrlAs(int nIDC)
    {
        return qobject_cast<T*>(PrepareCtrl(nIDC));
    }

    // Tells the user, puts the focus on the prepared control and stops the pass.
    void Fail(const QString& message);
    bool Failed() const { return m_bFailed; }

    QWidget* const m_pDlgWnd;
    const bool m_bSaveAndValidate;

    // objectName of the message box that a failure shows.
    static const char kMessageName[];

private:
    const Failures m_failures;
    QWidget* m_pLastControl = nullptr;
    bool m_bFailed = false;
};

// The text of an edit as a decimal integer: blanks around it allowed, an
// optional sign, digits, nothing else, within the range of an int.
bool ParseIntegerText(const QString& text, int* value);

// Decimal text of an int in an edit.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// Zero-based index of a drop-down list's selection, -1 for none; an index
// outside the list selects nothing.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// A check box: 0 or 1 when saving, checked for any value but 0 when loading.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
