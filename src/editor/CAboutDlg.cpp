/*
 * Builds the About box: the application artwork scaled down beside the program's name, with one OK
 * button that closes the dialog by accepting it.
 */
#include "CAboutDlg.h"

#include "resources/ApplicationIconArtwork.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Panelora Editor"));
    auto* icon = new QLabel(this);
    // KeepAspectRatio fits artwork that is not square inside 48 by 48 pixels, scaled by its longer
    // side.
    icon->setPixmap(QPixmap::fromImage(artwork::PaintApplicationIcon())
                        .scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* text = new QLabel(QStringLiteral("Panelora Editor Version 0.90.0306"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Fixed at the layout's preferred size, so the box cannot be resized.
    setFixedSize(sizeHint());
}
