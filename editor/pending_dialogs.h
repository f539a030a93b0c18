// Temporary: the smallest header and link dialogs that the General page can
// run against, with the members it uses.
// Replaced by the real classes, and deleted, when those are in.
#pragma once

#include "core/site_xml.h"
#include "platform/cstring.h"
#include "platform/win_types.h"

#include <QDialog>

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
