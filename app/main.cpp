// Zentrik: the personal records of the Kestro modification in one sortable table.
#include <QApplication>

#include "app/CRecordListApp.h"
#include "ui/AppIcon.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(AppIcon());
    CRecordListApp app;
    app.InitInstance();
    return 0;
}
