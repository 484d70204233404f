// Renders the main window on a mod folder into a PNG, headless, for the README.
// Usage: zentrik_screenshot <mod folder> <output.png>
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "ui/qt/AppIcon.h"
#include "ui/qt/CRecordListDlg.h"

namespace {
constexpr int kGameTypeColumn = 2;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <mod folder> <output.png>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setWindowIcon(AppIcon());

    CRecordListDlg dialog;
    dialog.m_strPath = argv[1];
    dialog.show();
    dialog.m_listRecords.OnColumnClick(kGameTypeColumn);
    dialog.m_listRecords.SetRowSelected(1, true);
    QApplication::processEvents();
    if (!dialog.grab().save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
