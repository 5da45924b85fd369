#include "pulsecontroller.h"

#include "palette.h"

PulseController::PulseController(QObject *parent)
    : QVariantAnimation(parent)
{
    setDuration(pulseMs);
    setStartValue(0.0);
    setEndValue(1.0);
    connect(this, &QAbstractAnimation::finished, this, [this] {
        setDirection(direction() == Forward ? Backward : Forward);
        start();
    });
}

PulseController::~PulseController()
{
    // Stopping at an end reports finished: it must not start again now.
    disconnect(this, &QAbstractAnimation::finished, this, nullptr);
    stop();
}

void PulseController::pulse()
{
    setDirection(Forward);
    if (state() != Running)
        start();
}

QColor PulseController::color() const
{
    const qreal t = currentValue().toReal();
    const QColor green = QColor::fromRgba(palette::right);
    return QColor::fromRgbF(green.redF() * t, green.greenF() * t, green.blueF() * t, t);
}
