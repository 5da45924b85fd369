#pragma once

#include <QColor>
#include <QVariantAnimation>

// The pulse of the right chip the learner missed: once started it runs back
// and forth without end, from transparent black to opaque green.
class PulseController : public QVariantAnimation
{
    Q_OBJECT

public:
    static constexpr int pulseMs = 1000;

    explicit PulseController(QObject *parent = nullptr);
    ~PulseController() override;

    // Starts the pulse, or turns a running one forward again.
    void pulse();
    QColor color() const;
};
