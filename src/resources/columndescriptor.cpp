#include "columndescriptor.h"

QString ColumnDescriptor::definition() const
{
    QString text = name + QLatin1Char(' ') + (type == SqlType::Integer ? QStringLiteral("INTEGER") : QStringLiteral("TEXT"));
    if (customConstraint) {
        text += QLatin1Char(' ') + *customConstraint;
        return text;
    }
    text += nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL");
    if (defaultConstraint)
        text += QLatin1Char(' ') + *defaultConstraint;
    return text;
}
