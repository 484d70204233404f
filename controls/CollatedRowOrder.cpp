#include "controls/CollatedRowOrder.h"

#include <QByteArrayView>
#include <QCollator>
#include <QStringDecoder>
#include <QStringView>

#include "controls/RowComparison.h"

namespace {

// The sort-column texts of all rows decoded once per sort into one buffer, so the collator compares views
// and the sort makes no allocation per row.
class RowCollation {
public:
    RowCollation(const std::vector<const ListRowData*>& rows, int column)
    {
        m_collator.setCaseSensitivity(Qt::CaseSensitive);
        m_collator.setNumericMode(false);

        std::vector<QByteArrayView> bytes;
        bytes.reserve(rows.size());
        qsizetype total = 0;
        QStringDecoder decoder(QStringConverter::System);
        for (const ListRowData* row : rows) {
            QByteArrayView text;
            if (row && column >= 0 && static_cast<std::size_t>(column) < row->texts.size())
                text = QByteArrayView(row->texts[static_cast<std::size_t>(column)]);
            bytes.push_back(text);
            total += decoder.requiredSpace(text.size());
        }
        m_buffer.resize(total);
        m_spans.reserve(rows.size());
        QChar* out = m_buffer.data();
        for (const QByteArrayView& text : bytes) {
            decoder.resetState();
            QChar* end = decoder.appendToBuffer(out, text);
            m_spans.push_back({out - m_buffer.constData(), end - out});
            out = end;
        }
    }

    int operator()(std::size_t a, std::size_t b) const { return m_collator.compare(Text(a), Text(b)); }

private:
    struct Span {
        qsizetype offset;
        qsizetype length;
    };

    QStringView Text(std::size_t row) const
    {
        return QStringView(m_buffer.constData() + m_spans[row].offset, m_spans[row].length);
    }

    QCollator m_collator;
    QString m_buffer;
    std::vector<Span> m_spans;
};

}  // namespace

std::vector<int> CollatedRowOrder(const std::vector<const ListRowData*>& rows, int column, bool ascending)
{
    const RowCollation collation(rows, column);
    return SortedRowOrder(rows, column, ascending, std::cref(collation));
}
