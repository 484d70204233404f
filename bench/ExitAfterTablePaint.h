#pragma once
// Ends the process right after a table view has painted a given number of rows, so that a benchmark can time a
// program's start-up from outside, up to the moment the user sees the table. Asked to, it first prints the view's
// size and its viewport's ("<width> <height> <viewport width> <viewport height>"), so that a floor can paint the
// same area.

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace bench {

class ExitAfterTablePaint : public QObject {
public:
    explicit ExitAfterTablePaint(int rows, bool printSizes = false) : m_rows(rows), m_printSizes(printSizes)
    {
        QApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            const auto* view = qobject_cast<QAbstractItemView*>(watched->parent());
            if (view != nullptr && view->viewport() == watched && view->model() != nullptr &&
                view->model()->rowCount() >= m_rows) {
                m_seen = true;
                if (m_printSizes) {
                    std::printf("%d %d %d %d\n", view->width(), view->height(), view->viewport()->width(),
                                view->viewport()->height());
                }
                // After the paint that is under way has finished.
                QTimer::singleShot(0, [] {
                    std::fflush(nullptr);
                    std::_Exit(0);
                });
            }
        }
        return false;
    }

private:
    int m_rows;
    bool m_printSizes;
    bool m_seen = false;
};

}  // namespace bench
