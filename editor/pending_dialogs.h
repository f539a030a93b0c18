// Temporary: the smallest header and link dialogs and Style page that the
// sheet and the General page can run against, with the members they use.
// Replaced by the real classes, and deleted, when those are in.
#pragma once

#include "core/site_xml.h"
#include "platform/cstring.h"
#include "platform/win_types.h"

#include <QDialog>
#include <QWidget>

class QLineEdit;

class CHeaderDialog : public QDialog {
public:
    explicit CHeaderDialog(QWidget* parent = nullptr);
    void accept() override;
    void setVisible(bool visible) override;

    CString m_strText;
    CString m_strCaption;
    CString m_strIcon;

private:
    QLineEdit* m_pText;
};

class CLinkDialog : public QDialog {
public:
    explicit CLinkDialog(QWidget* parent = nullptr);
    void accept() override;
    void setVisible(bool visible) override;

    BOOL m_bNew = TRUE;
    CSiteXml* m_pSiteStructure = nullptr;
    CString m_strText;
    CString m_strUrl;
    CString m_strTarget;
    CString m_strIcon;

private:
    QLineEdit* m_pText;
    QLineEdit* m_pUrl;
};

class CStylePage : public QWidget {
public:
    explicit CStylePage(QWidget* parent);
    bool OnKillActive() { return true; }

    COLORREF m_clrText = 0, m_clrBackground = 0, m_clrBorder = 0, m_clrSubText = 0, m_clrSubTextHover = 0,
             m_clrSubBackground = 0, m_clrSubBackgroundHover = 0;
    CString m_strFontName;
    int m_nFontSize = 0;
    CString m_strSubFontName;
    int m_nSubFontSize = 0;
    int m_nAnimation = 0;
    RECT m_rcPadding{};
    RECT m_rcSubPadding{};
    int m_bBold = 0, m_bItalic = 0, m_bSubBold = 0, m_bSubItalic = 0, m_bUnderline = 0, m_bSubUnderline = 0;
    int m_nBorderRadius = 0;
    int m_nTextAlign = 0;
    int m_nBreakpoint = 0;
    int m_nSubTextAlign = 0;
    int m_nBorderWidth = 0;
    int m_nIconOffset = 0;
    int m_nEvent = 0;
};
