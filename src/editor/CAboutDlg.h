#pragma once

#include <QDialog>

// The About box: the application icon, the program's name and version, and OK. Its texts are the
// same in every language.
class CAboutDlg final : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
